/*
 * Plays a whole run through the game's own controls, as a player with two thumbs would. A queue of
 * errands leads through the menus into the first battle; once it is empty, the bot fights, taps
 * through what comes between fights, and reads the result from the screen that the run ends on.
 * The caller calls `act` before each tick of the game. New decisions wait until the thumbs are
 * free, but the thumbs move at every call.
 */
#include "tools/playtest/Bot.h"

#include "code/menus/ShopRows.h"
#include "code/shell/ScreenNames.h"

namespace playtest {

using namespace zorvane;

namespace {

constexpr int LOOK_TICKS = 45;
/// The rolls begin below the screen, so it takes this long before there is anything to read.
constexpr int READING_TICKS = 560;
constexpr const char* SKIP_ROLL = "SkipCreditButtonUI";

} // namespace

// The order of the errands is the path through the screens, and each waits for its element to be
// shown. `SKIP_ROLL` is queued twice, since a roll is met twice on the way.
Bot::Bot(Game& game, const BotOrders& orders, std::uint64_t seed)
    : _mGame(game), _mInput(game.context().platform.input()), _mThumbs(game.context().platform),
      _mBrawler(_mGame, _mThumbs, orders.fighter, ~seed), _mIsIdle(orders.isIdle),
      _mReadsRollsThrough(orders.readsRollsThrough), _mErrands{{"InstructionsUIBtn"}, {"ExitInstructionScreenBtnUI"},
                                                               {"SettingsUIBtn"},     {"CreditsSettingsBtnUI"},
                                                               {SKIP_ROLL},           {"CheatSettingsBtnUI"}} {
    // One errand for each code, all at the same button. They have to stand before the errand that
    // leaves the cheat screen.
    for (const std::string& code : orders.cheatCodes)
        _mErrands.push_back({"CheatEnterBtnUI", code});
    for (const char* element : {"ExitCheatScreenBtnUI", "ExitSettingScreenBtnUI", "StartScreenPlayBtnUI", SKIP_ROLL,
                                shopRow(orders.fighter).headName})
        _mErrands.push_back({element});
    if (orders.buysFighter)
        _mErrands.push_back({"UnlockFighterButtonUI"});
    for (const char* element :
         {"ProceedToFightScreenBtnUI", "SkipNarrativeUIButton", "BattleStatePauseBtn", "ResumeGameBtnUI"})
        _mErrands.push_back({element});
}

void Bot::act() {
    if (!_mThumbs.isBusy()) {
        if (!_mErrands.empty())
            runErrand();
        else if (const Battle* battle = _mGame.battleOnShow())
            playBattle(*battle);
    }
    _mThumbs.move();
}

// The errands pass through the menus too, so a screen counts as the end of a run only once none
// are left.
std::optional<RunResult> Bot::result() const {
    if (_mErrands.empty() && _mGame.screen() == screens::SELECT)
        return RunResult::Won;
    if (_mErrands.empty() && _mGame.screen() == screens::START)
        return RunResult::Lost;
    return std::nullopt;
}

void Bot::runErrand() {
    const Errand& errand = _mErrands.front();
    const platform::DisplayObject* control = _mGame.shown(errand.element);
    // The errand stays at the front and is tried again at the next call with free thumbs. One
    // whose element never appears holds up all the rest.
    if (!control)
        return;
    // Errands with a text never return early below, so each code is typed once.
    if (!errand.text.empty())
        _mInput.typeText(errand.text);
    // The end of the roll has not yet risen above the bottom edge, so the errand is kept. With no
    // roll to ask about, 0 counts as risen.
    if (errand.element == SKIP_ROLL && _mReadsRollsThrough && _mGame.rollEnd().value_or(0) >= H)
        return;
    if (errand.element == SKIP_ROLL && !_mReadsRollsThrough)
        _mThumbs.rest(READING_TICKS);
    tapAfterALook(*control);
    // `errand` refers to the front of the queue and must not be used after this.
    _mErrands.pop_front();
}

void Bot::playBattle(const Battle& battle) {
    if (_mGame.isFighting()) {
        if (!_mIsIdle)
            _mBrawler.decide();
        return;
    }

    _mBrawler.standStill();
    // Copied, not counted up, because this runs repeatedly during the same phase.
    if (battle.phase() == BattlePhase::StageWon || battle.phase() == BattlePhase::RunWon)
        _mStagesWon = battle.stageProgress();

    // Next goes before skip, so pages are turned one by one while both are shown.
    if (const platform::DisplayObject* next = _mGame.shown("NextNarrativeUIButton")) {
        tapAfterALook(*next);
    } else if (const platform::DisplayObject* skip = _mGame.shown("SkipNarrativeUIButton")) {
        tapAfterALook(*skip);
    } else if (battle.phase() == BattlePhase::KnockedOut && battle.continueButton() && !_mIsIdle &&
               _mContinues < MAX_CONTINUES) {
        // Counted as the tap is ordered, which keeps the run to `MAX_CONTINUES` of them.
        ++_mContinues;
        tapAfterALook(battle.continueButton()->getDisplayObject());
    }
}

void Bot::tapAfterALook(const platform::DisplayObject& control) {
    _mThumbs.rest(LOOK_TICKS);
    _mThumbs.tap(Thumbs::RIGHT_THUMB, control);
}

} // namespace playtest
