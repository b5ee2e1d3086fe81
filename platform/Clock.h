// The running clock. It counts ticks, never real time, so a game replays the same however fast it is stepped.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr double TICK_MS = 1000.0 / TICKS_PER_SECOND;

class Clock {
public:
    /// Milliseconds since the start.
    double now() const { return static_cast<double>(_mTicks) * 1000 / TICKS_PER_SECOND; }
    std::int64_t ticks() const { return _mTicks; }
    void advance() { ++_mTicks; }

    /// Whether at least `milliseconds` have passed since the reading `start`, rounding errors aside.
    bool hasPassed(double milliseconds, double start) const { return now() - start >= milliseconds - ROUNDING; }
    /// Whether more than `milliseconds` have passed since the reading `start`, rounding errors aside.
    bool hasExceeded(double milliseconds, double start) const { return now() - start > milliseconds + ROUNDING; }

private:
    static constexpr double ROUNDING = 1e-3;
    std::int64_t _mTicks = 0;
};

} // namespace platform
