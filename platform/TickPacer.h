// Says how many ticks real time asks for, so that the game has one speed on every display and machine.
#pragma once

namespace platform {

/// Times are milliseconds of real time, from any start.
class TickPacer {
public:
    /// After a stall, the time that these do not make up for is lost.
    static constexpr int MOST_TICKS_AT_ONCE = 5;

    /// The first tick is due at `now`.
    explicit TickPacer(double now) : _mNextTick(now) {}

    /// The caller is taken to run them.
    int takeDueTicks(double now);
    double nextTickTime() const { return _mNextTick; }

private:
    double _mNextTick;
};

} // namespace platform
