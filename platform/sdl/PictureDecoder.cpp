#include "platform/sdl/PictureDecoder.h"

#include "platform/LostAssets.h"

#include <malloc.h>

namespace platform {

namespace {

constexpr int WORKER_COUNT = 3;

std::vector<Island> decodeNow(const std::string& png, const std::string& file, const std::function<bool()>& isWanted) {
    try {
        PngReader reader(png);
        return cutIntoIslands(reader, isWanted);
    } catch (const CorruptPng&) {
        throw std::runtime_error(describeLoss(file));
    }
}

} // namespace

PictureDecoder::PictureDecoder() {
#ifdef M_ARENA_MAX
    // With one heap for all threads, textures reuse the memory of the bitmaps that they were made from.
    mallopt(M_ARENA_MAX, 1);
#endif
    for (int worker = 0; worker < WORKER_COUNT; ++worker)
        _mWorkers.emplace_back([this](std::stop_token stop) { work(stop); });
}

std::future<std::vector<Island>> PictureDecoder::decode(std::weak_ptr<const std::string> png, std::string file) {
    Job job([wanted = std::move(png), name = std::move(file)] {
        const auto bytes = wanted.lock();
        // A screen may take up a picture and let go of it in one build: its decoding stops when nobody else holds it.
        return bytes ? decodeNow(*bytes, name, [&] { return bytes.use_count() > 1; }) : std::vector<Island>();
    });
    auto islands = job.get_future();
    const std::lock_guard lock(_mMutex);
    _mJobs.push_back(std::move(job));
    _mHasJobs.notify_one();
    return islands;
}

void PictureDecoder::work(std::stop_token stop) {
    std::unique_lock lock(_mMutex);
    while (_mHasJobs.wait(lock, stop, [this] { return !_mJobs.empty(); })) {
        Job job = std::move(_mJobs.front());
        _mJobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace platform
