// Delayed and repeating calls on the running clock. Due timers fire in order of due time, and a callback may start
// or cancel any timer, its own included. Times are milliseconds.
#pragma once

#include "platform/Clock.h"
#include "platform/SheetLayout.h"

#include <cstdint>
#include <functional>

namespace platform {

/// Never reused. The default value names no timer.
enum class TimerId : std::uint64_t {};

class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(const Clock& clock);

    TimerId after(double delay, Callback callback);
    TimerId every(double interval, Callback callback, int count = FOREVER);
    /// Harmless for a timer that has ended or never was.
    void cancel(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const;

    void fireDue();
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
};

} // namespace platform
