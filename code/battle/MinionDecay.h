// What becomes of a minion that has been knocked out: once it has fallen it lies for a while, fades, and is parked out
// of sight and out of play, where it waits to be brought back.
#pragma once

#include "code/battle/BattleContext.h"

namespace zorvane {

class MinionDecay {
public:
    MinionDecay(const BattleContext& battle, vandrel::FighterActor& minion);

    vandrel::FighterActor& minion() const { return *_mMinion; }

    /// Once a battle frame.
    void update();
    /// Also at once, for a minion that was out of play when it was knocked out and has not begun to lie yet.
    bool isReadyToReturn() const;
    /// The minion is back in the fight.
    void reset() { _mStep = Step::Fighting; }

private:
    enum class Step { Fighting, Lying, Fading, Parked };

    void beginFade();
    void fade();
    void park();

    const BattleContext& _mBattle;
    platform::Handle<vandrel::FighterActor> _mMinion;
    Step _mStep = Step::Fighting;
    double _mFallTime = 0;
    double _mCurrentGrayLevel = 1;
    platform::TimerScope _mTimers;
};

} // namespace zorvane
