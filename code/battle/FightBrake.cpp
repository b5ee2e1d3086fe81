/*
 * Keeps a set of reasons and switches the engine's parts off and on with it.
 */
#include "code/battle/FightBrake.h"

namespace zorvane {

void FightBrake::apply(StopReason reason) {
    _mReasons.insert(reason);
    vandrel::GameEngineCore& engine = _mBattle.engine();
    engine.physics.pauseSim();
    engine.moveAnalyzer.pause();
    engine.ai.pause();
    _mBattle.scene.setEnableUI(false);
}

void FightBrake::release(StopReason reason) {
    // A reason counts once, however often it was applied. Releasing one that is not held does
    // nothing, so it cannot restart the fight.
    if (_mReasons.erase(reason) > 0 && _mReasons.empty())
        releaseAll();
}

void FightBrake::releaseAll() {
    _mReasons.clear();
    vandrel::GameEngineCore& engine = _mBattle.engine();
    engine.physics.resumeSim();
    engine.moveAnalyzer.resume();
    engine.ai.resume();
    _mBattle.scene.setEnableUI(true);
}

} // namespace zorvane
