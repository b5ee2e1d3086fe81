/*
 * Shows a logo with a jingle and requests the start screen once 6500 on the platform clock has
 * passed since build() noted the time. Leaving stops the sound effects before the jingle is
 * disposed of.
 */
#include "code/menus/LogoScreenAppState.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/AudioChannels.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double LOGO_SCREEN_DISPLAY_TIME = 6500;
constexpr Vec2 LOGO_POSITION{-100, -25};
constexpr double LOGO_SCALE = 1.45;

} // namespace

LogoScreenAppState::LogoScreenAppState(GameContext& game)
    : MenuScreen(game, screens::LOGO, game.scenes.LogoScene, "LogoAppState_LScreen") {}

void LogoScreenAppState::build() {
    _mGame.platform.setIdleTimer(false);
    audio().reserveChannels(MUSIC_CHANNEL_COUNT);
    addIcon(_mGame, _mScene.getCell(SCENE_FORGROUND_LAYER), frames::MAKER_LOGO, LOGO_POSITION).scaleBy(LOGO_SCALE);
    _mShowStartTime = _mGame.platform.clock().now();
    _mVandrelIntro = audio().loadSound("game_assets/sounds/vandrelintro.ogg");
    audio().play(_mVandrelIntro);
}

void LogoScreenAppState::update() {
    // std::exchange hands back the old flag, so LogoShown is reported at the first update only.
    // Nothing resets the flag, so a further visit would not report it again.
    if (!std::exchange(_mIsMenusPrepared, true))
        _mGame.preloader.reach(Moment::LogoShown);
    if (_mGame.platform.clock().hasPassed(LOGO_SCREEN_DISPLAY_TIME, _mShowStartTime))
        changeState(screens::START);
}

void LogoScreenAppState::release() {
    stopSoundEffects(audio());
    audio().dispose(_mVandrelIntro);
}

} // namespace zorvane
