/*
 * Turns a table of buttons into touchable icons and pairs each with a key code and a touch handler
 * for the move analyzer. A handler's answer says whether the touch counts, which is how the super
 * move is held back.
 */
#include "code/battle/GamePad.h"

#include "code/battle/RageUpkeep.h"
#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;
using platform::Key;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

struct PadButton {
    const char* name;
    int frame;
    KeyCode jskey;
    Key key;
    double x;
};

// The third column is the code that the pad reports, the fourth the keyboard key; kick reports
// JS_X but sits on Z.
constexpr PadButton PAD_BUTTONS[] = {
    {"GamePadLeftBtnUI", frames::LEFT_ARROW, JS_LFT, Key::Left, 0.01 * W},
    {"GamePadRightBtnUI", frames::RIGHT_ARROW, JS_RHT, Key::Right, 0.2 * W},
    {"GamePad_X_KickBtnUI", frames::KICK_BUTTON, JS_X, Key::Z, 0.75 * W},
    {"GamePad_O_PunchBtnUI", frames::PUNCH_BUTTON, JS_O, Key::X, 0.9 * W},
};

constexpr double PAD_TOP = 0.8 * H;
constexpr double RESTING_ALPHA = 0.45;
constexpr double PRESSED_ALPHA = 0.75;

bool lightUp(UIElement& button, const TouchEvent& touch) {
    // Any phase other than Began brings back the resting look.
    button.alpha(touch.phase == TouchPhase::Began ? PRESSED_ALPHA : RESTING_ALPHA);
    return true;
}

} // namespace

std::vector<GamePadElement> addGamePad(const BattleContext& battle) {
    std::vector<GamePadElement> pad;
    for (const PadButton& button : PAD_BUTTONS) {
        platform::Image& image = addIcon(battle.game, battle.uiLayer(), button.frame, {button.x, PAD_TOP});
        image.setAlpha(RESTING_ALPHA).setKey(button.key);
        pad.push_back({battle.scene.addToUI(button.name, image, UIKind::Touchable), button.jskey, lightUp});
    }
    return pad;
}

GamePadElement superMoveKey(const BattleContext& battle, UIElement& headIcon) {
    headIcon.getDisplayObject().setKey(Key::Space);
    // Counts on release, and rage is checked at that moment rather than at the press. The handler
    // keeps a reference to `battle`, which must outlive the pad.
    return {headIcon, JS_TRI, [&battle](UIElement&, const TouchEvent& touch) {
                return touch.phase == TouchPhase::Ended && hasFullRage(battle.player());
            }};
}

} // namespace zorvane
