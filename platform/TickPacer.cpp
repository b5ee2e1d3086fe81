/*
 * Converts elapsed real time into a capped number of ticks.
 */
#include "platform/TickPacer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {

int TickPacer::takeDueTicks(double now) {
    if (now < _mNextTick)
        return 0;
    // The tick at the boundary counts too: 2.5 tick lengths late makes 3 due.
    const double due = std::floor((now - _mNextTick) / TICK_MS) + 1;
    _mNextTick += due * TICK_MS;
    return static_cast<int>(std::min<double>(due, MOST_TICKS_AT_ONCE));
}

} // namespace platform
