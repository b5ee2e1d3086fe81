// What the game knows of the player's progress.
#pragma once

#include "code/sheets/World.h"

#include <set>

namespace zorvane {

enum class Cheat {
    RAPID_HEALTH_INCREASE_UNLOCKED,
    LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED,
    NO_EFFECT_FROM_HIT_UNLOCKED,
    ONE_BUTTON_COMBO_UNLOCKED,
    SUPER_MOVE_RAPID_FILL_UNLOCKED,
    ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED,
    ENEMY_CONFUSION_SPELL_UNLOCKED,
    UNLOCK_SEKHORAN,
};

/// No count of the record goes above this, so that the sum of two still fits an int.
inline constexpr int MAX_COUNT = 999'999'999;

/// Raises one of the record's counts, as far as `MAX_COUNT`.
void addToCount(int& count, int amount);

/// The coins that unlock a playable fighter.
int FighterUnlockPriceList(FighterId fighter);

struct GameStatisticsStorage {
    int CoinsCollected = 0;      ///< Picked up in the running battle, and banked when it ends.
    int SavedCollectedCoins = 0; ///< The wallet.
    int NumberOfTimeGameFinished = 0;
    std::set<FighterId> FighterSelectionStatus{FighterId::GHANA_TESONA}; ///< Those that are unlocked.
    std::set<Cheat> GameCheatsUnlocked;
};

} // namespace zorvane
