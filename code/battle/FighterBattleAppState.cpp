#include "code/battle/FighterBattleAppState.h"

#include "code/shell/SaveFile.h"
#include "code/shell/ScreenNames.h"

#include <utility>

namespace zorvane {
namespace {

constexpr int HIGHEST_UNLOCK_ROLL = 100;

} // namespace

FighterBattleAppState::FighterBattleAppState(GameContext& game, DummyAppState& relay)
    : ApplicationState(screens::BATTLE), _mGame(game), _mRelay(relay), _mFighters(game.engine) {}

bool FighterBattleAppState::onLoadState() {
    _mGame.ads.ShowAd(AdProvider::ADMOB, AdType::FULLSCREEN_AD);
    if (!_mRun.isUnderWay())
        _mRun.begin(_mGame.FighterSelection, _mGame.platform.random());
    const platform::SheetsNeeded needed(_mGame.platform.display());
    _mBattle = std::make_unique<Battle>(_mGame, _mFighters, _mTallies, _mRun);
    return true;
}

bool FighterBattleAppState::onUpdateState() {
    if (_mBattle->phase() == BattlePhase::Loading)
        return loadNextStep();

    _mIsRetryingLoad = false;
    const std::optional<BattleExit> exit = _mBattle->update();
    if (exit)
        leave(*exit);
    return !exit;
}

bool FighterBattleAppState::onUnloadState() {
    if (_mBattle->phase() == BattlePhase::RunWon)
        rewardFinishedRun();
    _mBattle.reset();
    _mGame.preloader.reach(Moment::BattleUnloaded);

    GameStatisticsStorage& statistics = _mGame.statistics;
    addToCount(statistics.SavedCollectedCoins, std::exchange(statistics.CoinsCollected, 0));
    SaveGameProgress(_mGame.platform, statistics);
    return true;
}

// Without a frame to come, the relay only stands in for the start screen, which there is no need to build.
void FighterBattleAppState::quit() {
    vandrel::ApplicationStateManager& states = _mGame.engine.states;
    if (!isLoaded() || states.getCurrentState() != this)
        return;
    _mRun.end();
    states.setApplicationStateHardSwitch(screens::RELAY);
}

// A battle that cannot be built ends its run. A new run is tried once before the game goes back to the start screen.
// Every picture of a battle is needed, and without one no battle could be built: the game cannot go on.
bool FighterBattleAppState::loadNextStep() {
    try {
        const platform::SheetsNeeded needed(_mGame.platform.display());
        _mBattle->loadNextStep();
        return true;
    } catch (const platform::LostPicture&) {
        throw;
    } catch (const std::exception& error) {
        _mGame.platform.console().reportError(error.what());
        _mGame.ads.HideAd();
        _mRun.end();
        _mGame.engine.states.setApplicationState(_mIsRetryingLoad ? screens::START : screens::BATTLE);
        _mIsRetryingLoad = !_mIsRetryingLoad;
        return false;
    }
}

void FighterBattleAppState::leave(BattleExit exit) {
    vandrel::ApplicationStateManager& states = _mGame.engine.states;
    switch (exit) {
    case BattleExit::NextStage:
        _mRun.advance();
        _mRelay.relayTo(states, screens::BATTLE);
        break;
    case BattleExit::Continue:
        _mRelay.relayTo(states, screens::BATTLE);
        break;
    case BattleExit::RunWon:
        _mRun.end();
        _mRelay.relayTo(states, screens::SELECT);
        break;
    case BattleExit::GameOver:
        _mRun.end();
        _mRelay.relayTo(states, screens::START);
        break;
    case BattleExit::Quit:
        _mRun.end();
        states.setApplicationState(screens::START);
        break;
    }
}

// About every second run unlocks the first fighter that is still locked, but never Ethiopia's.
void FighterBattleAppState::rewardFinishedRun() {
    GameStatisticsStorage& statistics = _mGame.statistics;
    addToCount(statistics.NumberOfTimeGameFinished, 1);
    const int roll = _mGame.platform.random().between(0, HIGHEST_UNLOCK_ROLL);
    if ((statistics.NumberOfTimeGameFinished + roll) % 2 != 0)
        return;
    for (const FighterId fighter : PLAYABLE_FIGHTERS)
        if (fighter != FighterId::ETHOPIA_SAFARI && statistics.FighterSelectionStatus.insert(fighter).second)
            return;
}

} // namespace zorvane
