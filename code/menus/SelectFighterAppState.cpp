/*
 * Sets up the fighter shop, a way back and the fight button, and turns a tap on that button into a
 * timed exit to the battle. startFight() locks the UI, fills _mShake and starts a timer; from then
 * on update() moves the background each frame until the timer names the battle screen. release()
 * gives up the sounds, the shake and the shop before the base class clears the scene.
 */
#include "code/menus/SelectFighterAppState.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/AudioChannels.h"
#include "comvandrelengine/classes/core/FrameStep.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr PlateButtonLayout FIGHT_BUTTON{.name = "ProceedToFightScreenBtnUI",
                                         .position = {0.7 * W, 0.85 * H},
                                         .labelName = "FightBitmapTextUI",
                                         .labelFrame = frames::FIGHT_LABEL,
                                         .labelPosition = {0.76 * W, 0.87 * H}};

constexpr double BAND_TOP = 0.11 * H;
constexpr double HEADER_SCALE = 0.8;
constexpr Vec2 FOOTER_CENTER{0.25 * W, 0.93 * H};
constexpr double FOOTER_SCALE = 0.85;
constexpr Vec2 EXIT_POSITION{0.88 * W, 0.115 * H};
constexpr double EXIT_SCALE = 0.85;
constexpr double SHAKE_TIME = 2300;

} // namespace

SelectFighterAppState::SelectFighterAppState(GameContext& game)
    : MenuScreen(game, screens::SELECT, game.scenes.SelectFighterScene, "SelectFighterAppState_LScreen") {}

void SelectFighterAppState::build() {
    _mSelectFighterMusic = audio().loadStream("game_assets/sounds/figterselectmusic.ogg");
    _mStartBattlePress = audio().loadSound(START_SOUND_FILE);

    addMenuBackdrop(_mGame, background());
    addHeader(addIcon(_mGame, midground(), frames::SELECT_HEADER).scaleBy(HEADER_SCALE), BAND_TOP);
    addIcon(_mGame, midground(), frames::SELECT_FOOTER, FOOTER_CENTER)
        .setAnchor(platform::CENTER)
        .scaleBy(FOOTER_SCALE);
    _mShop.emplace(_mGame, _mScene);
    addCloseButton("ExitSelectFighterButtonUI", EXIT_POSITION).scale({EXIT_SCALE, EXIT_SCALE});
    // This object may go at the end of build(): the plate, the label and the action have been
    // handed to the scene, and its handles serve only setVisible().
    const PlateButton fightButton(_mGame, _mScene, FIGHT_BUTTON, [this] { startFight(); });

    audio().play(_mSelectFighterMusic, {.channel = musicChannel(), .loopCount = platform::FOREVER});
}

void SelectFighterAppState::update() {
    if (!_mShake)
        return;
    background().setPosition(_mShake(FRAME_STEP));
}

void SelectFighterAppState::release() {
    stopSoundEffects(audio());
    audio().dispose(_mSelectFighterMusic);
    audio().dispose(_mStartBattlePress);
    // update() tests for an empty function, so a later visit does not shake until its own fight
    // button is tapped.
    _mShake = {};
    _mShop.reset();
}

void SelectFighterAppState::startFight() {
    // Locked first, so that neither a second tap nor the exit button can interfere while the shake
    // runs.
    _mScene.setEnableUI(false);
    audio().stop(musicChannel());
    audio().play(_mStartBattlePress);
    _mShake = GameScroller::cameraShake(5, 20, 1);
    _mGame.preloader.reach(Moment::FightPressed);
    // The battle is named only after the 2300 of the shake. Naming it at once would end the calls
    // to update(), and with them the movement.
    _mVisitTimers.after(SHAKE_TIME, [this] { changeState(screens::BATTLE); });
}

} // namespace zorvane
