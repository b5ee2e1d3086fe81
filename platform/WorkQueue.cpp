#include "platform/WorkQueue.h"

namespace platform {

WorkQueue::~WorkQueue() {
    // Every thread is told before any is joined, so that none takes up more work while another finishes.
    for (std::jthread& thread : _mThreads)
        thread.request_stop();
    _mThreads.clear();
}

void WorkQueue::push(Job job) {
    const std::scoped_lock lock(_mMutex);
    _mJobs.push_back(std::move(job));
    _mHasJobs.notify_one();
    if (_mThreads.empty())
        for (int thread = 0; thread < _mThreadCount; ++thread)
            _mThreads.emplace_back([this](std::stop_token stop) { work(stop); });
}

void WorkQueue::work(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mMutex);
            // The wait answers whether there is work even once a stop has been asked for; the stop comes first.
            _mHasJobs.wait(lock, stop, [this] { return !_mJobs.empty(); });
            if (stop.stop_requested())
                return;
            job = std::move(_mJobs.front());
            _mJobs.pop_front();
        }
        job(stop);
    }
}

} // namespace platform
