#include "platform/sdl/PictureDecoder.h"

#include <malloc.h>

namespace platform {

namespace {

constexpr int WORKER_COUNT = 3;

} // namespace

PictureDecoder::PictureDecoder() : _mWorkers(WORKER_COUNT) {
#ifdef M_ARENA_MAX
    // With one heap for all threads, textures reuse the memory of the bitmaps that they were made from.
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::future<DecodedPicture> PictureDecoder::decode(std::weak_ptr<const std::string> png) {
    return _mWorkers.run([wanted = std::move(png)](std::stop_token stop) -> DecodedPicture {
        const auto bytes = wanted.lock();
        if (!bytes)
            return {};
        // A screen may take up a picture and let go of it in one build: its decoding stops when nobody else holds it.
        const auto isWanted = [&] { return bytes.use_count() > 1 && !stop.stop_requested(); };
        try {
            PngReader reader(*bytes);
            return {cutIntoIslands(reader, isWanted)};
        } catch (const CorruptPng&) {
            return {.isDamaged = true};
        }
    });
}

} // namespace platform
