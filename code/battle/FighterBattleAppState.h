// The battle screen. Each load of it is one battle; it keeps what lasts from one to the next, decides where each
// battle leads, and banks what the player has won.
#pragma once

#include "code/battle/Battle.h"
#include "code/battle/DummyAppState.h"

namespace zorvane {

class FighterBattleAppState final : public vandrel::ApplicationState {
public:
    /// Both must outlive the screen.
    FighterBattleAppState(GameContext& game, DummyAppState& relay);

    bool onLoadState() override;
    bool onUpdateState() override;
    bool onUnloadState() override;

    /// Ends a battle that runs at once, as the pause menu's quit would, and leaves the relay as the current screen.
    void quit();

    /// Null while the screen is not loaded.
    const Battle* battle() const { return _mBattle.get(); }
    const RunOrder& run() const { return _mRun; }

private:
    bool loadNextStep();
    void leave(BattleExit exit);
    void rewardFinishedRun();

    GameContext& _mGame;
    DummyAppState& _mRelay;
    RunOrder _mRun;
    BattleTallies _mTallies;
    FighterCreator _mFighters;
    bool _mIsRetryingLoad = false;
    std::unique_ptr<Battle> _mBattle;
};

} // namespace zorvane
