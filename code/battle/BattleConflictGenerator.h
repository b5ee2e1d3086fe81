// The director, which paces a stage. It brings fallen minions back until the stage's quota has come, then brings in
// the boss with the narrator's word; it keeps the minions where they can be fought, and drops health drinks.
#pragma once

#include "code/battle/Collectable.h"
#include "code/battle/MinionDecay.h"
#include "code/battle/Narrator.h"

#include <list>

namespace zorvane {

class BattleConflictGenerator {
public:
    static constexpr std::string_view ClassName = "BattleConflictGenerator";

    /// The enemies are in place already.
    BattleConflictGenerator(const BattleContext& battle, Collectable& pickups, Narrator& narrator, FightBrake& brake);

    /// Once a battle frame, after the agents' tick.
    void update();
    bool hasBossEntered() const { return _mStageBossActivated; }
    /// For a battle that is decided between the boss's entrance and the line that introduces it.
    void cancelBossLine();

private:
    void sendReinforcements();
    void bringBack(MinionDecay& fallen);
    void bringInBoss();
    void speakBossLine();
    void sendIn(vandrel::FighterActor& enemy, vandrel::Vec2 position);
    void orderAttack(vandrel::FighterActor& enemy);
    void keepWithinReach(vandrel::FighterActor& minion);
    bool isDrinkDue() const;
    void dropDrink();

    const BattleContext& _mBattle;
    Collectable& _mPickups;
    Narrator& _mNarrator;
    FightBrake& _mBrake;
    std::list<MinionDecay> _mMinions;
    int _mEnemyGenerationCount = 0; ///< Minions brought in so far, those that the stage began with included.
    int _mMaxNumberOfEnemies;
    bool _mStageBossActivated = false;
    platform::TimerScope _mTimers;
};

} // namespace zorvane
