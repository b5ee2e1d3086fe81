// Holds the fight still: the physics, the pad's analysis and the agents rest, and the scene's controls are disabled.
// Several things can hold it at once, and it goes on only when the last of them has let go.
#pragma once

#include "code/battle/BattleContext.h"

#include <set>

namespace zorvane {

enum class StopReason { Narrator, BossEntrance, StageWon, ContinueOverlay, PauseMenu };

class FightBrake {
public:
    explicit FightBrake(const BattleContext& battle) : _mBattle(battle) {}

    /// Whoever has buttons of its own enables them afterwards.
    void apply(StopReason reason);
    void release(StopReason reason);
    bool isApplied(StopReason reason) const { return _mReasons.contains(reason); }
    bool isApplied() const { return !_mReasons.empty(); }
    void releaseAll();

private:
    const BattleContext& _mBattle;
    std::set<StopReason> _mReasons;
};

} // namespace zorvane
