// Runs work on threads of its own, in the order in which it was queued, and hands back each result as a future. The
// threads start with the first work; while the machine can start none of them, work is done where it is queued, so
// that no work waits for a thread that never comes. When the queue goes, what runs is finished, or told to stop, and
// what has not started is dropped, so that quitting never waits for work that nobody will use.
#pragma once

#include <deque>
#include <future>
#include <mutex>
#include <semaphore>
#include <stop_token>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace platform {

class WorkQueue {
public:
    explicit WorkQueue(int threadCount = 1) : _mThreadCount(threadCount) {}
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// Work that takes a `std::stop_token` is told by it when the queue is going. The future of work that was dropped
    /// throws `std::future_error`.
    template <class Work>
    auto run(Work work) {
        if constexpr (std::is_invocable_v<Work&, std::stop_token>) {
            std::packaged_task<std::invoke_result_t<Work&, std::stop_token>(std::stop_token)> task(std::move(work));
            auto result = task.get_future();
            push(Job(std::move(task)));
            return result;
        } else {
            return run([work = std::move(work)](std::stop_token) mutable { return work(); });
        }
    }

private:
    using Job = std::packaged_task<void(std::stop_token)>;

    void push(Job job);
    void startThreads();
    void work();

    int _mThreadCount;
    std::stop_source _mQuitting;
    std::mutex _mMutex;
    std::deque<Job> _mJobs;
    /// One for each job, and one for each thread as the queue goes. Unlike a condition variable, it never makes the
    /// thread that queues work wait for a worker to be given a processor.
    std::counting_semaphore<> _mWakeUps{0};
    std::vector<std::jthread> _mThreads;
};

} // namespace platform
