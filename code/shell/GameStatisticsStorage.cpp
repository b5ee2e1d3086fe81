/*
 * Keeps the record's counts within their range and prices the fighters that coins unlock.
 */
#include "code/shell/GameStatisticsStorage.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zorvane {

void addToCount(int& count, int amount) {
    // Added in 64 bits, so the sum cannot overflow before the clamp; a negative amount stops at 0.
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, MAX_COUNT));
}

int FighterUnlockPriceList(FighterId fighter) {
    static const std::map<FighterId, int> PRICES{
        {FighterId::NIGERIA_WEMBARA, 10000},    {FighterId::GHANA_TESONA, 20000},
        {FighterId::KENYA_LORUN_VARUTE, 45000}, {FighterId::EGYPT_SEKHORA, 60000},
        {FighterId::SOUTH_AFRICA_TUVO, 35000},  {FighterId::ETHOPIA_SAFARI, 80000},
    };
    // Throws `std::out_of_range` for a fighter without a price.
    return PRICES.at(fighter);
}

} // namespace zorvane
