/*
 * Checks that queued work runs in turn, that results and exceptions come back through futures, and
 * what becomes of work when the queue is destroyed or no thread can be started.
 */
#include "platform/WorkQueue.h"
#include "tests/support/RefusedCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include <sys/syscall.h>

namespace platform {
namespace {

TEST(WorkQueueTest, WorkIsDoneInTurnAndItsResultsAndFailuresReachTheFutures) {
    WorkQueue queue;
    std::vector<int> done;
    std::future<int> first = queue.run([&] { return done.push_back(1), 10; });
    std::future<void> failed = queue.run([&] {
        done.push_back(2);
        throw std::runtime_error("no such sound");
    });
    std::future<int> last = queue.run([&] { return done.push_back(3), 30; });
    // Once the last result is in, nothing writes to the list any more, so it can be read below
    // without a lock.
    EXPECT_EQ(first.get() + last.get(), 40);
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_THAT(done, testing::ElementsAre(1, 2, 3));
}

TEST(WorkQueueTest, QuittingStopsWhatRunsAndDropsWhatHasNotStarted) {
    auto queue = std::make_unique<WorkQueue>();
    std::promise<void> started;
    std::future<bool> running = queue->run([&](std::stop_token stop) {
        started.set_value();
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        // The condition is never true, so only the stop request ends this wait.
        never.wait(lock, stop, [] { return false; });
        return stop.stop_requested();
    });
    bool isLateWorkDone = false;
    std::future<void> late = queue->run([&] { isLateWorkDone = true; });
    // Without this wait the queue might go before the first work had begun, and drop that too.
    started.get_future().wait();

    queue.reset();
    EXPECT_TRUE(running.get());
    EXPECT_FALSE(isLateWorkDone);
    // Dropped work breaks its promise, so whoever waits gets an error instead of waiting forever.
    EXPECT_THROW(late.get(), std::future_error);
}

TEST(WorkQueueTest, WorkIsDoneWhereItIsQueuedWhenTheMachineCanStartNoThread) {
    using namespace std::chrono_literals;
    enum Outcome { DONE, LOST, REFUSED };
    const int status = support::statusWithout(SYS_clone3, EAGAIN, [] {
        try {
            WorkQueue queue(2);
            std::future<int> done = queue.run([] { return 7; });
            // The bounded wait turns work that nobody does into LOST instead of a hang.
            return done.wait_for(1s) == std::future_status::ready && done.get() == 7 ? DONE : LOST;
        } catch (const std::system_error&) {
            return REFUSED;
        }
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), DONE);
}

} // namespace
} // namespace platform
