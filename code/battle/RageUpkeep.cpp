/*
 * Gives rage to the player and the boss at fixed intervals, each with its own time of last gain.
 * The player's gain also refreshes the display and, with the cheat, heals. Nothing happens to
 * either while the player is knocked out.
 */
#include "code/battle/RageUpkeep.h"

#include "code/battle/Enemies.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double RAGE_PERIOD = 8000;
constexpr double RAPID_RAGE_PERIOD = 1500;
constexpr double RAPID_HEALING_SHARE = 0.1;

} // namespace

void RageUpkeep::modifyFighterDexterity() {
    FighterActor& player = _mBattle.player();
    if (player.isKnockedOut())
        return;

    _mHud.showSuperMoveReady(hasFullRage(player));
    // The cheat shortens the player's wait only; the boss keeps to 8000 ms.
    const double period = _mBattle.hasCheat(Cheat::SUPER_MOVE_RAPID_FILL_UNLOCKED) ? RAPID_RAGE_PERIOD : RAGE_PERIOD;
    if (gainIfDue(player, _mPlayerLastGain, period)) {
        _mHud.showRage();
        if (_mBattle.hasCheat(Cheat::RAPID_HEALTH_INCREASE_UNLOCKED))
            player.increaseHealthLevel(RAPID_HEALING_SHARE * player.getInitialHealthLevel());
    }

    FighterActor& boss = _mBattle.boss();
    if (agentOf(_mBattle, boss).isEnabled() && !boss.isKnockedOut())
        gainIfDue(boss, _mBossLastGain, RAGE_PERIOD);
}

bool RageUpkeep::gainIfDue(FighterActor& fighter, std::optional<double>& lastGain, double period) const {
    const platform::Clock& clock = _mBattle.clock();
    if (!lastGain)
        lastGain = clock.now();
    if (!clock.hasExceeded(period, *lastGain))
        return false;
    fighter.increaseDexterityLevel(fighter.DexteritySpeed);
    // The wait restarts from now, so a long gap yields one gain and not several in a row.
    lastGain = clock.now();
    return true;
}

} // namespace zorvane
