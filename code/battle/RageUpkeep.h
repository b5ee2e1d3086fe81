// The rage that the player and the boss gain with time, and the two cheats that ride on it.
#pragma once

#include "code/battle/BattleHud.h"

namespace zorvane {

inline bool hasFullRage(const vandrel::FighterActor& fighter) {
    return fighter.getDexterityLevel() >= fighter.getMaxDexterityLevel();
}

class RageUpkeep {
public:
    RageUpkeep(const BattleContext& battle, BattleHud& hud) : _mBattle(battle), _mHud(hud) {}

    /// Once a battle frame.
    void modifyFighterDexterity();

private:
    /// True when the fighter has gained. The wait begins with the first call.
    bool gainIfDue(vandrel::FighterActor& fighter, std::optional<double>& lastGain, double period) const;

    const BattleContext& _mBattle;
    BattleHud& _mHud;
    std::optional<double> _mPlayerLastGain;
    std::optional<double> _mBossLastGain;
};

} // namespace zorvane
