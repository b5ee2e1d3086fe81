#include "platform/sdl/PictureDecoder.h"

namespace platform {

namespace {

constexpr int WORKER_COUNT = 3;

} // namespace

// The C library gives each worker a heap of its own. Limiting it to one heap for all threads would make the thread
// that draws wait for that heap's lock whenever a busy machine stopped a worker that held it.
PictureDecoder::PictureDecoder() : _mWorkers(WORKER_COUNT) {}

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
