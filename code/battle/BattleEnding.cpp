/*
 * Turns a knockout into a way out of the battle. bossFell() and playerFell() note what happened
 * and start timers, which later speak the win line or put up the continue screen. exit() changes
 * nothing: it is asked repeatedly and compares the noted times with the clock until one of the
 * ways out is due.
 */
#include "code/battle/BattleEnding.h"

#include "code/battle/QelNarrativeText.h"
#include "code/battle/RunOrder.h"

namespace zorvane {
namespace {

constexpr double WIN_LINE_DELAY = 2000;
constexpr double WIN_LINE_SECONDS = 8;
/// From the start of the win line.
constexpr double ADVANCE_TO_NEXT_WAIT = 10000;
constexpr double RUN_WON_WAIT = 5000;
constexpr double SHOW_CONTINUE_SCREEN_DELAY = 3000;
constexpr double GAME_OVER_QUIT_DELAY = 3000;

} // namespace

BattleEnding::BattleEnding(const BattleContext& battle, FightBrake& brake, Narrator& narrator, PauseMenu& pauseMenu)
    : _mBattle(battle), _mBrake(brake), _mNarrator(narrator), _mPauseMenu(pauseMenu), _mTimers(battle.timers()) {}

// On the last stage only the time is noted: there is no win line and no brake, and isStageWon()
// stays false, so the run's end isn't taken for a step to a next stage.
void BattleEnding::bossFell() {
    if (_mBattle.stageProgress == STAGES_IN_A_RUN) {
        _mRunWonTime = _mBattle.clock().now();
        return;
    }
    _mAdvanceToNextStage = true;
    _mBrake.apply(StopReason::StageWon);
    _mTimers.after(WIN_LINE_DELAY, [this] { speakWinLine(); });
}

void BattleEnding::playerFell() {
    _mHasPlayerFallen = true;
    _mBattle.player().knockOut();
    const bool isSafari = _mBattle.game.FighterSelection == FighterId::ETHOPIA_SAFARI;
    _mBattle.record.Effects.play(isSafari ? SAFARI_KNOCKOUT_SOUND : KNOCKOUT_SOUND);
    // A run that is already won gets no continue screen. This relies on bossFell() having been
    // called first when both fall in one frame.
    if (!isRunWon())
        _mTimers.after(SHOW_CONTINUE_SCREEN_DELAY, [this] { showContinueGameScreen(); });
}

const vandrel::UIElement* BattleEnding::continueButton() const {
    return _mContinueScreen ? &_mContinueScreen->button() : nullptr;
}

// The order sets the priority: quitting beats the rest, and a click on the continue button beats a
// game over that falls due at the same time.
std::optional<BattleExit> BattleEnding::exit() const {
    if (_mPauseMenu.hasQuit())
        return BattleExit::Quit;
    if (_mContinueScreen && _mContinueScreen->wasButtonClicked())
        return BattleExit::Continue;
    if (_mContinueScreen && hasWaited(GAME_OVER_QUIT_DELAY, _mContinueScreen->gameOverTime()))
        return BattleExit::GameOver;
    // Holds back only the two winning exits, so that a line still being told isn't cut off.
    if (!_mNarrator.isQelNarrativeComplete())
        return std::nullopt;
    // The count starts with the win line, itself 2000 ms after the boss fell, so the next stage is
    // about 12 seconds away at the earliest.
    if (hasWaited(ADVANCE_TO_NEXT_WAIT, _mWinLineTime))
        return BattleExit::NextStage;
    if (hasWaited(RUN_WON_WAIT, _mRunWonTime))
        return BattleExit::RunWon;
    return std::nullopt;
}

void BattleEnding::speakWinLine() {
    _mWinLineTime = _mBattle.clock().now();
    _mNarrator.playQelNarrative({.text = QelNarrativeScript::linesAbout(bossOf(_mBattle.stage)).win,
                                 .secondsPerPage = WIN_LINE_SECONDS,
                                 .pageLength = SCRIPT_PAGE_LENGTH,
                                 .mood = NarratorMood::Win});
}

// Any pause is ended before the overlay is built, since the player may have paused during the
// delay.
void BattleEnding::showContinueGameScreen() {
    _mPauseMenu.resumeGame();
    _mContinueScreen.emplace(_mBattle, _mBrake);
}

// A start that was never set counts as not waited, so exit() can ask about endings that haven't
// begun.
bool BattleEnding::hasWaited(double milliseconds, std::optional<double> start) const {
    return start && _mBattle.clock().hasPassed(milliseconds, *start);
}

} // namespace zorvane
