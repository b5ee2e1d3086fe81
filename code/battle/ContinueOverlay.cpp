/*
 * Builds a dimmed overlay with a number, a button and a hidden picture, stops the fight and starts
 * a repeating timer. From there it ends in one of two ways: a tap sets the clicked flag, or the
 * count runs out and the time is stamped. Either way the timers are cancelled, so the other
 * outcome does not follow from the count. The owner learns of the result by asking, as nothing is
 * called back.
 */
#include "code/battle/ContinueOverlay.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr int FIRST_COUNT = 9;
constexpr double COUNT_INTERVAL = 1000;

constexpr Vec2 OVERLAY_ORIGIN{-100, 0};
constexpr double DIM_ALPHA = 0.85;

// Places within the overlay.
constexpr Vec2 DIM_CORNER{-100, 0};
// These places are relative to OVERLAY_ORIGIN, so the number's corner lies at 0.5 * W - 100 on the
// layer.
constexpr Vec2 COUNT_CORNER{0.5 * W, 0.2 * H};
constexpr Vec2 BUTTON_CENTER{0.7 * W - 100, 0.75 * H};
constexpr Vec2 GAME_OVER_CENTER{0.65 * W, 0.5 * H};

constexpr double COUNT_FONT_SIZE = 300;
constexpr platform::Color COUNT_COLOR{1, 0, 0};
constexpr double BUTTON_FONT_SIZE = 45;
constexpr double GAME_OVER_SCALE = 2;

} // namespace

ContinueOverlay::ContinueOverlay(const BattleContext& battle, FightBrake& brake)
    : _mBattle(battle), _mCount(FIRST_COUNT), _mTimers(battle.timers()) {
    const GameContext& game = battle.game;
    auto& overlay = battle.uiLayer().add<platform::Group>();
    battle.scene.addToUI("ContinueFightUI", overlay, UIKind::DisplayOnly).setPosition(OVERLAY_ORIGIN);
    addShade(overlay, DIM_CORNER, {5 * W, 5 * H}, DIM_ALPHA);

    _mCountDownText = overlay.add<platform::Text>(
        std::to_string(_mCount), platform::TextStyle{.font = game.settings.GameBaseFont, .size = COUNT_FONT_SIZE});
    _mCountDownText->setTint(COUNT_COLOR).setAnchor(platform::TOP_LEFT).setPosition(COUNT_CORNER);

    _mContinueButton = std::make_unique<UIElement>(
        "ContinueGameButtonUI", addTextButton(game, overlay, "CONTINUE", BUTTON_CENTER, BUTTON_FONT_SIZE).group);
    onTap(*_mContinueButton, [this] {
        _mContinueButtonClicked = true;
        // Stops the count where it is, so gameOverTime() stays empty after a tap.
        _mTimers.cancelAll();
    });

    _mGameOverImage = overlay.add<platform::Image>(game.GlobalSheetIconImageSheet, frames::GAME_OVER);
    _mGameOverImage->setPosition(GAME_OVER_CENTER).scaleBy(GAME_OVER_SCALE);
    _mGameOverImage->setRotation(frames::TURNED_FRAME_ROTATION).setVisible(false);

    brake.apply(StopReason::ContinueOverlay);
    _mTimers.every(COUNT_INTERVAL, [this] { countDown(); });
}

void ContinueOverlay::countDown() {
    // Nine ticks take the number from 9 to 0, and the tenth ends the count. The 0 is thus shown
    // for a full interval, and the picture comes after 10 * 1000 on the timer.
    if (_mCount > 0) {
        _mCountDownText->setText(std::to_string(--_mCount));
        return;
    }
    _mTimers.cancelAll();
    _mCountDownText->setText("");
    _mContinueButton->hide();
    _mGameOverImage->setVisible(true);
    _mGameOverTimerStamp = _mBattle.clock().now();
}

} // namespace zorvane
