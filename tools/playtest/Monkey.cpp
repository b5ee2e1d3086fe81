/*
 * Feeds random touches and typing into the game's input, one tick at a time. act() rolls the rare
 * events first and then moves the fingers; each finger counts its ticks down, changes between down
 * and up when they run out, and asks aim() where to land. The draws come from one generator, so
 * adding, dropping or reordering a draw changes the whole run that a seed gives.
 */
#include "tools/playtest/Monkey.h"

#include "code/menus/ShopRows.h"

namespace playtest {

using namespace zorvane;
using platform::Bounds;
using platform::DisplayObject;
using platform::Vec2;

namespace {

// The weight is a share among the controls on show at that moment, not a percentage.
struct Lure {
    const char* element;
    int weight;
};

constexpr Lure LURES[] = {
    {"StartScreenPlayBtnUI", 10},      {"SettingsUIBtn", 10},         {"InstructionsUIBtn", 3},
    {"ExitInstructionScreenBtnUI", 9}, {"CheatSettingsBtnUI", 10},    {"CheatEnterBtnUI", 30},
    {"ExitSettingScreenBtnUI", 8},     {"SkipCreditButtonUI", 10},    {"UnlockFighterButtonUI", 30},
    {"ProceedToFightScreenBtnUI", 5},  {"GamePadLeftBtnUI", 60},      {"GamePadRightBtnUI", 60},
    {"GamePad_X_KickBtnUI", 150},      {"GamePad_O_PunchBtnUI", 200}, {"BattleStatePauseBtn", 1},
    {"ResumeGameBtnUI", 400},          {"SkipNarrativeUIButton", 20}, {"NextNarrativeUIButton", 20},
};
constexpr int FIGHTER_HEAD_WEIGHT = 5;
constexpr int SUPER_MOVE_WEIGHT = 20;
constexpr int CONTINUE_WEIGHT = 20;
/// That of a touch anywhere on the screen.
constexpr int STRAY_WEIGHT = 10;

constexpr std::array TYPINGS{"CLAYPOT", "claypot", "KA17T", "BLOOM", "TULIP", "DUSKWIND", "GOLDFEN", "ñ\u2603 x"};

// One in so many. The first four are rolled at each tick, SLIDE_ODDS at each tick that a finger
// stays down, HOLD_ODDS when it comes down and CANCEL_ODDS when it goes up.
constexpr int CHANGE_OF_MOOD_ODDS = 600;
constexpr int LOST_FOCUS_ODDS = 5000;
constexpr int TYPING_ODDS = 40;
constexpr int BACKSPACE_ODDS = 200;
constexpr int HOLD_ODDS = 6;
constexpr int SLIDE_ODDS = 25;
constexpr int CANCEL_ODDS = 20;

constexpr int LONGEST_TAP = 4;
constexpr int LONGEST_HOLD = 70;
constexpr int LONGEST_REST = 16;
constexpr double LONGEST_SLIDE = 45;

} // namespace

// The seed's bits are inverted, so this generator does not start from the same number as one given
// `seed` itself.
Monkey::Monkey(Game& game, std::uint64_t seed)
    : _mGame(game), _mInput(game.context().platform.input()), _mChance(~seed) {}

void Monkey::act() {
    if (oneIn(CHANGE_OF_MOOD_ODDS))
        _mFingersInUse = _mChance.between(1, _mFingers.size());
    if (oneIn(LOST_FOCUS_ODDS))
        _mInput.cancelAll();
    if (oneIn(TYPING_ODDS))
        _mInput.typeText(_mChance.pick(TYPINGS));
    if (oneIn(BACKSPACE_ODDS))
        _mInput.backspace();

    // A finger beyond the number in use still moves while it is down; otherwise a smaller number
    // would leave its touch held.
    for (std::size_t id = 0; id < _mFingers.size(); ++id)
        if (id < _mFingersInUse || _mFingers[id].isDown)
            moveFinger(static_cast<int>(id), _mFingers[id]);
}

void Monkey::moveFinger(int id, Finger& finger) {
    // With 3 ticks left the finger waits three more calls and changes on the fourth; with 0 it
    // changes at once.
    if (finger.ticksLeft-- > 0) {
        if (finger.isDown && oneIn(SLIDE_ODDS)) {
            finger.position =
                finger.position + somewhereIn({-LONGEST_SLIDE, -LONGEST_SLIDE, LONGEST_SLIDE, LONGEST_SLIDE});
            _mInput.fingerMove(id, finger.position);
        }
        return;
    }

    finger.isDown = !finger.isDown;
    if (finger.isDown) {
        finger.position = aim();
        finger.ticksLeft = _mChance.between(0, oneIn(HOLD_ODDS) ? LONGEST_HOLD : LONGEST_TAP);
        _mInput.fingerDown(id, finger.position);
        return;
    }
    finger.ticksLeft = _mChance.between(0, LONGEST_REST);
    if (oneIn(CANCEL_ODDS))
        _mInput.fingerCancel(id);
    else
        _mInput.fingerUp(id, finger.position);
}

Vec2 Monkey::aim() {
    // One pass draws by weight. A stray touch starts with 10; a control of weight 10 then takes
    // over in 10 of 20 cases, and a second one in 10 of 30, which leaves each of the three with a
    // third. Hidden controls add nothing to the sum.
    Bounds target{-config::SIDE_BLEED, 0, W + config::SIDE_BLEED, H};
    int weightSoFar = STRAY_WEIGHT;
    const auto consider = [&](const DisplayObject* control, int weight) {
        if (control && _mChance.between(1, weightSoFar += weight) <= weight)
            target = control->contentBounds();
    };

    for (const Lure& lure : LURES)
        consider(_mGame.shown(lure.element), lure.weight);
    for (const FighterId fighter : PLAYABLE_FIGHTERS)
        consider(_mGame.shown(shopRow(fighter).headName), FIGHTER_HEAD_WEIGHT);
    if (const Battle* battle = _mGame.battleOnShow()) {
        consider(&battle->headIcon()->getDisplayObject(), SUPER_MOVE_WEIGHT);
        if (const vandrel::UIElement* button = battle->continueButton())
            consider(&button->getDisplayObject(), CONTINUE_WEIGHT);
    }
    return somewhereIn(target);
}

Vec2 Monkey::somewhereIn(const Bounds& area) {
    const auto between = [this](double low, double high) -> double {
        // The bounds are cut to whole numbers, so touches land on whole coordinates.
        return _mChance.between(static_cast<int>(low), static_cast<int>(high));
    };
    return {between(area.xMin, area.xMax), between(area.yMin, area.yMax)};
}

} // namespace playtest
