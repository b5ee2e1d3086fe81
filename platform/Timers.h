// Delayed and repeating calls on the running clock. Due timers fire in order of due time, and a callback may start
// or cancel any timer, its own included. Times are milliseconds.
#pragma once

#include "platform/Clock.h"
#include "platform/SheetLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Never reused. The default value names no timer.
enum class TimerId : std::uint64_t {};

class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(const Clock& clock);
    ~Timers();

    TimerId after(double delay, Callback callback);
    TimerId every(double interval, Callback callback, int count = FOREVER);
    /// Harmless for a timer that has ended or never was.
    void cancel(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const;

    /// No timer fires twice in one call, and one that a callback starts waits for the next.
    void fireDue();

private:
    struct Timer {
        TimerId id{};
        double dueTime = 0;
        double interval = 0;
        int callsLeft = FOREVER;
        std::shared_ptr<Callback> callback;
    };

    void fire(TimerId id);

    const Clock& _mClock;
    std::vector<Timer> _mTimers;
    std::uint64_t _mLastId = 0;
};

/// Timers that end with their owner: a member of whatever their callbacks act on, which may then capture `this`.
class TimerScope {
public:
    explicit TimerScope(Timers& timers);
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;
    ~TimerScope();

    TimerId after(double delay, Timers::Callback callback);
    TimerId every(double interval, Timers::Callback callback, int count = FOREVER);
    void cancel(TimerId id);
    void cancelAll();
    bool isPending(TimerId id) const;

private:
    Timers& _mTimers;
    std::vector<TimerId> _mStarted;
};

} // namespace platform
