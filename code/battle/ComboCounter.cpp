/*
 * Keeps a running count of hits on one victim and drives the text that shows it. countHit is the
 * way in: it updates the count and then displays it, building the display on the first call. From
 * then on the game object's update callback does the fading, steered by two flags, and forgets the
 * victim once the last hit is too old.
 */
#include "code/battle/ComboCounter.h"

namespace zorvane {

using namespace vandrel;
using platform::Text;

namespace {

constexpr Vec2 COUNTER_POSITION{0.15 * W, 0.25 * H};
constexpr double FONT_SIZE = 45;
constexpr double SHADOW_DROP = 5;
constexpr double EXPIRE_TIME = 1500;

// By the frame.
constexpr double FADE_OUT_STEP = 0.1;
// Four steps take alpha from 0 to 1, in which time the counter slides 4 * 5 = 20 to the right.
constexpr double FADE_IN_STEP = 0.25;
constexpr double SLIDE_STEP = 5;

} // namespace

int ComboCounter::countHit(FighterActor& victim) {
    // The comparison must come before the victim is replaced. A further hit on the same victim
    // turns 2 into 3, and a hit on another gives 1. Once update() has reset the handle, even the
    // same victim starts at 1.
    _mComboHitCount = _mComboVictim.get() == &victim ? _mComboHitCount + 1 : 1;
    _mComboVictim = victim;
    showHitComboHUD();
    return _mComboHitCount;
}

void ComboCounter::build() {
    auto& group = _mBattle.uiLayer().add<platform::Group>();
    const platform::TextStyle style{.font = _mBattle.game.settings.GameBaseFont, .size = FONT_SIZE};
    Text& shadow = group.add<Text>("", style);
    shadow.setTint(platform::BLACK).setY(SHADOW_DROP);
    // Both texts are kept, so that a new count reaches the shadow as well as the face.
    _mTexts = {shadow, group.add<Text>("", style)};

    _mHitComboHUD = _mBattle.engine().scenes.createGameObject("HitComboHUDGObj", group, _mBattle.scene.getId());
    _mHitComboHUD->setUpdate([this](double) { update(); });
    _mBattle.scene.addToUI("HitComboHUD", group, UIKind::DisplayOnly).setPosition(COUNTER_POSITION);
}

void ComboCounter::showHitComboHUD() {
    if (!_mHitComboHUD)
        build();
    _mLastHitTime = _mBattle.clock().now();
    // Only a counter that was out of the scene fades in; a hit while it is up just changes the
    // number.
    if (!_mHitComboHUD->isActiveInScene()) {
        _mHitComboHUD->setActiveInScene(true);
        _mFadeIn = true;
    }
    for (const auto& text : _mTexts)
        text->setText(std::to_string(_mComboHitCount) + " HIT");
    _mHitComboHUD->show();
}

void ComboCounter::update() {
    if (_mBattle.clock().hasExceeded(EXPIRE_TIME, _mLastHitTime)) {
        _mComboVictim.reset();
        _mFadeOut = true;
    }
    if (_mFadeOut)
        fadeOut();
    else if (_mFadeIn)
        fadeIn();
}

void ComboCounter::fadeOut() {
    platform::DisplayObject& counter = _mHitComboHUD->getDisplayObject();
    if (counter.alpha() > 0) {
        counter.setAlpha(counter.alpha() - FADE_OUT_STEP);
        return;
    }
    _mFadeOut = false;
    _mHitComboHUD->hide();
    _mHitComboHUD->setActiveInScene(false);
}

void ComboCounter::fadeIn() {
    platform::DisplayObject& counter = _mHitComboHUD->getDisplayObject();
    if (counter.alpha() < 1) {
        counter.setAlpha(counter.alpha() + FADE_IN_STEP).translate({SLIDE_STEP, 0});
        return;
    }
    _mFadeIn = false;
    // Undoes the slide, which would otherwise add up from one fade-in to the next.
    counter.setPosition(COUNTER_POSITION);
}

} // namespace zorvane
