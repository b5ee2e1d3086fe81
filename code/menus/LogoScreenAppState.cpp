#include "code/menus/LogoScreenAppState.h"

#include "code/sheets/GlobalSheet.h"
#include "code/sheets/LoadScreenSheet.h"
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
    if (!std::exchange(_mIsMenusPrepared, true))
        prepareMenus();
    if (_mGame.platform.clock().hasPassed(LOGO_SCREEN_DISPLAY_TIME, _mShowStartTime))
        changeState(screens::START);
}

// While the logo shows, and not in the frame that builds it, so that the logo comes as soon as it can. Every screen
// puts up the loading screen's sheet while it builds, and the start and select screens play these sounds: reading
// and decoding them there would hold up the first frame of those screens.
void LogoScreenAppState::prepareMenus() {
    if (!_mGame.residentLoadScreenSheet)
        _mGame.residentLoadScreenSheet = _mGame.platform.display().loadSheet(LoadScreenSheetOptions);
    for (const char* sound : {START_SOUND_FILE, FIGHTER_SELECT_SOUND_FILE})
        audio().keepDecoded(sound);
}

void LogoScreenAppState::release() {
    stopSoundEffects(audio());
    audio().dispose(_mVandrelIntro);
}

} // namespace zorvane
