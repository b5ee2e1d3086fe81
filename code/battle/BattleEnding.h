// Everything from the blow that decides a battle to the way out of it. The boss and the player can fall together: a
// stage is then won and may be fought again as well, whichever comes first, but a won run stays won.
#pragma once

#include "code/battle/ContinueOverlay.h"
#include "code/battle/Narrator.h"
#include "code/battle/PauseMenu.h"

namespace zorvane {

enum class BattleExit { NextStage, Continue, RunWon, GameOver, Quit };

class BattleEnding {
public:
    BattleEnding(const BattleContext& battle, FightBrake& brake, Narrator& narrator, PauseMenu& pauseMenu);

    /// When both fall in one frame, the boss comes first.
    void bossFell();
    void playerFell();

    bool isStageWon() const { return _mAdvanceToNextStage; }
    bool isRunWon() const { return _mRunWonTime.has_value(); }
    bool isDecided() const { return isStageWon() || isRunWon() || _mHasPlayerFallen; }
    bool isGameOver() const { return _mContinueScreen && _mContinueScreen->gameOverTime(); }
    /// Null until the overlay is up.
    const vandrel::UIElement* continueButton() const;

    /// The way out, once its time has come.
    std::optional<BattleExit> exit() const;

private:
    void speakWinLine();
    void showContinueGameScreen();
    bool hasWaited(double milliseconds, std::optional<double> start) const;

    const BattleContext& _mBattle;
    FightBrake& _mBrake;
    Narrator& _mNarrator;
    PauseMenu& _mPauseMenu;

    bool _mAdvanceToNextStage = false;
    bool _mHasPlayerFallen = false;
    std::optional<double> _mWinLineTime;
    std::optional<double> _mRunWonTime;
    std::optional<ContinueOverlay> _mContinueScreen;
    platform::TimerScope _mTimers;
};

} // namespace zorvane
