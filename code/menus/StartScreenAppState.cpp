/*
 * Builds the title screen and sends the player on, either at once through a menu button or after a
 * shake through the play button. Menu buttons use leaveFor(); the play button goes through
 * startGame(), which locks the UI, stops the music and lets two timers run the shake and end it.
 * The music and the start sound are loaded on the first visit and outlive it, since other screens
 * go on using them. Ads run on a timer scope of their own, apart from the visit's timers.
 */
#include "code/menus/StartScreenAppState.h"

#include "code/shell/Widgets.h"
#include "platform/Sprite.h"

namespace zorvane {

using namespace vandrel;
using platform::TouchPhase;

namespace {

constexpr Vec2 TITLE_CENTER{0.5 * W, 0.42 * H};
constexpr double TITLE_SCALE = 0.8;
constexpr Vec2 WALLET_POSITION{0.005 * W, 0.02 * H};
constexpr double WALLET_SCALE = 0.85;
constexpr Vec2 PLAY_BUTTON_CENTER{0.5 * W, 0.73 * H};
constexpr double PLAY_BUTTON_SCALE = 0.85;
constexpr Vec2 PLAY_LABEL_OFFSET{0, -3};

constexpr double BAND_TOP = 0.85 * H;
constexpr Vec2 FIRST_MENU_BUTTON_CENTER{0.26 * W, 0.91 * H};
constexpr Vec2 MENU_BUTTON_PITCH{0.16 * W, 0};
constexpr double MENU_BUTTON_SCALE = 0.78;
constexpr int UP_FRAME = 1;
constexpr int PRESSED_FRAME = 2;

constexpr double AD_DELAY = 1200;
constexpr double SHAKE_TIME = 1300;
constexpr double SHAKE_INTERVAL = 40;
constexpr double SHAKE_STEP = 0.1;

} // namespace

StartScreenAppState::StartScreenAppState(GameContext& game)
    : MenuScreen(game, screens::START, game.scenes.MenuScene, "SScreenAppState_LScreen"),
      _mAdTimers(game.platform.timers()) {}

// Needs an earlier visit to this screen, because playTitleMusic() loads the sound. The settings
// screen calls this too.
void StartScreenAppState::playStartSound() {
    audio().play(_mPlayButtonPressed);
}

void StartScreenAppState::build() {
    addMenuBackdrop(_mGame, background());
    addIcon(_mGame, midground(), frames::GAME_TITLE, TITLE_CENTER).setAnchor(platform::CENTER).scaleBy(TITLE_SCALE);
    addBand(BAND_TOP);
    addMenuButton("InstructionsUIBtn", frames::INSTRUCTIONS_BUTTON, 0, screens::INSTRUCTIONS);
    addMenuButton("LeaderBoardUIBtn", frames::LEADERBOARD_BUTTON, 1);
    addMenuButton("PowerUpsUIBtn", frames::POWER_UPS_BUTTON, 2);
    addMenuButton("SettingsUIBtn", frames::SETTINGS_BUTTON, 3, screens::SETTINGS);
    const WalletPanel wallet(_mGame, _mScene, WALLET_POSITION, WALLET_SCALE);
    addPlayButton();
    playTitleMusic();
    // The base class cancels only _mVisitTimers on leaving, so this timer keeps running when the
    // player goes on within the 1200.
    _mAdTimers.after(AD_DELAY, [this] { _mGame.ads.ShowAd(AdProvider::ADMOB, AdType::FULLSCREEN_AD); });
}

void StartScreenAppState::release() {
    _mGame.ads.HideAd();
}

void StartScreenAppState::addMenuButton(std::string name, frames::Button look, int column,
                                        std::string_view destination) {
    auto& sprite = uiLayer().add<platform::Sprite>(_mGame.GlobalSheetIconImageSheet,
                                                   platform::SpriteSequence{.frames = {look.up, look.pressed}});
    UIElement& button = _mScene.addToUI(std::move(name), sprite, UIKind::Touchable);
    sprite.setAnchor(platform::CENTER).scaleBy(MENU_BUTTON_SCALE);
    // Columns count from 0: column 3 is centred at 0.26 * W + 3 * 0.16 * W = 0.74 * W, on the same
    // height as the others.
    sprite.setPosition(FIRST_MENU_BUTTON_CENTER + MENU_BUTTON_PITCH * column);
    // The handler keeps a reference to the sprite, which lives in the same scene as the button,
    // and only a view of the destination, so the characters behind that view must outlive the
    // button.
    button.setOnTouch([this, &sprite, destination](UIElement&, const platform::TouchEvent& event) {
        // Every phase other than Began shows the raised look again, so the button does not stay
        // pressed when a touch ends or is broken off.
        sprite.setFrame(event.phase == TouchPhase::Began ? PRESSED_FRAME : UP_FRAME);
        // Acting on Ended lets the pressed look appear first. Without a destination the touch
        // changes the picture and nothing else.
        if (event.phase == TouchPhase::Ended && !destination.empty())
            leaveFor(destination);
    });
}

void StartScreenAppState::addPlayButton() {
    auto& group = uiLayer().add<platform::Group>();
    group.setPosition(PLAY_BUTTON_CENTER).scaleBy(PLAY_BUTTON_SCALE);
    addIcon(_mGame, group, frames::BUTTON_PLATE).setAnchor(platform::CENTER);
    addIcon(_mGame, group, frames::PLAY_LABEL, PLAY_LABEL_OFFSET).setAnchor(platform::CENTER);
    addButton(_mScene, "StartScreenPlayBtnUI", group, [this] { startGame(); });
}

void StartScreenAppState::playTitleMusic() {
    // One check covers both sounds, as they are loaded together and release() disposes of neither.
    if (!_mGameTitleMusic) {
        _mGameTitleMusic = audio().loadStream("game_assets/sounds/titlemusic.ogg");
        _mPlayButtonPressed = audio().loadSound(START_SOUND_FILE);
    }
    // On the way back from the settings or the credits the music is still playing, and starting it
    // again would jump to its beginning. After startGame() has stopped the channel, the next visit
    // starts it afresh.
    if (!audio().isPlaying(musicChannel()))
        audio().play(_mGameTitleMusic, {.channel = musicChannel(), .loopCount = platform::FOREVER});
}

void StartScreenAppState::startGame() {
    // Locked before anything else, so that a second tap cannot start another shake or a menu
    // button name a different screen.
    _mScene.setEnableUI(false);
    audio().stop(musicChannel());
    playStartSound();
    _mGame.preloader.reach(Moment::PlayPressed);

    const ShakeFunction tremor = GameScroller::cameraShake(10, 50, 1);
    const ShakeFunction sway = GameScroller::cameraShake(20, 5, 1);
    // Both shake functions are captured by copy because the locals are gone when the timer fires.
    // In 1300 at intervals of 40 there are about 32 ticks, which advance the shakes by some 3.2 in
    // all.
    const platform::TimerId shakeTimer = _mVisitTimers.every(SHAKE_INTERVAL, [this, tremor, sway] {
        // Sway is asked once per tick and its offset used for both layers, so they swing together,
        // while the tremor is added to the background alone.
        const Vec2 swayOffset = sway(SHAKE_STEP);
        background().setPosition(tremor(SHAKE_STEP) + swayOffset);
        midground().setPosition(swayOffset);
    });
    _mVisitTimers.after(SHAKE_TIME, [this, shakeTimer] {
        // The shake has to stop before the layers are put back, or a further tick would move them
        // again. The settings use this same MenuScene, so no offset may be left behind.
        _mVisitTimers.cancel(shakeTimer);
        background().setPosition({});
        midground().setPosition({});
        changeState(screens::STORY);
    });
}

} // namespace zorvane
