/*
 * Looks a typed code up in a fixed table and records its cheat in the statistics, leaving it to
 * the caller to save them.
 */
#include "code/menus/CheatCodes.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace zorvane {

bool applyCheatCode(GameStatisticsStorage& statistics, std::string entry) {
    static const std::map<std::string, Cheat> CODES{
        {"BLOOM", Cheat::RAPID_HEALTH_INCREASE_UNLOCKED},
        {"TULIP", Cheat::LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED},
        {"CLAYPOT", Cheat::NO_EFFECT_FROM_HIT_UNLOCKED},
        {"FEATHERBOX", Cheat::ONE_BUTTON_COMBO_UNLOCKED},
        {"KA17T", Cheat::SUPER_MOVE_RAPID_FILL_UNLOCKED},
        {"DUSKWIND", Cheat::ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED},
        {"STONEWHEEL", Cheat::ENEMY_CONFUSION_SPELL_UNLOCKED},
        {"GOLDFEN", Cheat::UNLOCK_SEKHORAN},
    };
    // The table is in capitals. The letter is taken as unsigned char because toupper is undefined
    // for negative values.
    std::ranges::transform(entry, entry.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto code = CODES.find(entry);
    if (code == CODES.end())
        return false;
    statistics.GameCheatsUnlocked.insert(code->second);
    // This cheat also unlocks the fighter itself, just as a purchase would.
    if (code->second == Cheat::UNLOCK_SEKHORAN)
        statistics.FighterSelectionStatus.insert(FighterId::EGYPT_SEKHORA);
    return true;
}

} // namespace zorvane
