#include "platform/WorkQueue.h"

namespace platform {

WorkQueue::~WorkQueue() {
    {
        const std::scoped_lock lock(_mMutex);
        _mQuitting.request_stop();
    }
    _mWakeUps.release(static_cast<std::ptrdiff_t>(_mThreads.size()));
    _mThreads.clear();
}

void WorkQueue::push(Job job) {
    {
        const std::scoped_lock lock(_mMutex);
        if (_mThreads.empty())
            startThreads();
        if (!_mThreads.empty())
            _mJobs.push_back(std::move(job));
    }
    // Moved into the queue, it has nothing left to run.
    if (job.valid())
        job(_mQuitting.get_token());
    else
        _mWakeUps.release();
}

void WorkQueue::startThreads() {
    _mThreads.reserve(static_cast<std::size_t>(_mThreadCount));
    try {
        for (int thread = 0; thread < _mThreadCount; ++thread)
            _mThreads.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // A machine that is out of threads for now: those that started do the work, and with none, the next work
        // tries again.
    }
}

void WorkQueue::work() {
    for (;;) {
        _mWakeUps.acquire();
        Job job;
        {
            const std::scoped_lock lock(_mMutex);
            // Work that is still queued once the queue is going is dropped.
            if (_mQuitting.stop_requested())
                return;
            job = std::move(_mJobs.front());
            _mJobs.pop_front();
        }
        job(_mQuitting.get_token());
    }
}

} // namespace platform
