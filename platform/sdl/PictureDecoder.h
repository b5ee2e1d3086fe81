// Decodes PNG files on threads of its own, so that loading a sheet does not hold up the frame.
#pragma once

#include "platform/sdl/Islands.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class PictureDecoder {
public:
    PictureDecoder();

    /// The work is skipped, or given up, once the caller has let go of `png`. A failure names `file`.
    std::future<std::vector<Island>> decode(std::weak_ptr<const std::string> png, std::string file);

private:
    using Job = std::packaged_task<std::vector<Island>()>;

    void work(std::stop_token stop);

    std::mutex _mMutex;
    std::condition_variable_any _mHasJobs;
    std::deque<Job> _mJobs;
    std::vector<std::jthread> _mWorkers;
};

} // namespace platform
