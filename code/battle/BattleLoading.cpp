/*
 * Sets a battle up in small steps and takes it down again. loadNextStep() runs one step a call, so
 * frames can be drawn in between, and the order of the list matters because later steps use what
 * earlier ones left in the record, the stage creator and the battle's own members. The destructor
 * undoes the effects on what outlives the battle: input, audio, the engine and the scrolling
 * layers.
 */
#include "code/battle/Battle.h"
#include "code/battle/Enemies.h"
#include "code/battle/GamePad.h"
#include "code/battle/Scenery.h"

namespace zorvane {

using namespace vandrel;

namespace {

/// By stage.
constexpr std::array<const char*, STAGES.size()> STAGES_MUSIC{
    "game_assets/sounds/nigeriastage.ogg",     "game_assets/sounds/ghanastage.ogg",
    "game_assets/sounds/kenyastage.ogg",       "game_assets/sounds/egyptstage.ogg",
    "game_assets/sounds/southafricastage.ogg", "game_assets/sounds/ethiopiastage.ogg",
};

constexpr double PLAYER_SHADOW_SCALE = 0.75;

} // namespace

// The context is filled by position, so the values must keep the order of BattleContext's fields.
// Stage and progress are copied here, and a later change to the run doesn't reach this battle.
Battle::Battle(GameContext& game, FighterCreator& fighters, BattleTallies& tallies, const RunOrder& run)
    : _mRecord(game.platform.audio()), _mContext{game,    game.scenes.BattleScene, _mRecord,           fighters,
                                                 tallies, run.currentStage(),      run.StageProgress()},
      _mStageCreator(game.engine.maps), _mBrake(_mContext), _mNarrator(_mContext, _mBrake), _mShake(_mContext.scene),
      _mTimers(game.platform.timers()) {}

// Loading is spread over many calls, so a battle can go away halfway through. The loading screen
// is therefore removed here too.
Battle::~Battle() {
    platform::Platform& host = _mContext.game.platform;
    host.input().setMultiTouch(false);
    host.audio().stopAll();
    host.audio().dispose(_mBattleStageMusic);
    removeLoadingScreen();
    releaseEngine();
    resetScrolling();
}

// The counter moves on before the step's body runs, so a step that throws isn't tried again by the
// next call. The 16 steps take 16 calls, and from the 17th on each call goes to beginHold().
void Battle::loadNextStep() {
    static constexpr std::array STEPS{
        &Battle::loadSounds,          &Battle::startAgents,  &Battle::showLoadingScreen, &Battle::buildStage,
        &Battle::buildDarkScreen,     &Battle::buildClouds,  &Battle::buildPlayer,       &Battle::buildPlayerShadow,
        &Battle::buildWalk,           &Battle::buildMinions, &Battle::buildBoss,         &Battle::buildGamePad,
        &Battle::buildHudAndDirector, &Battle::loadMusic,    &Battle::buildPauseMenu,    &Battle::switchOnMultiTouch,
    };
    if (_mStepsLoaded < STEPS.size())
        (this->*STEPS[_mStepsLoaded++])();
    else
        beginHold();
}

void Battle::loadSounds() {
    _mContext.engine().scenes.setActiveScene(_mContext.scene.getId());
    _mRecord.Effects.loadBattleSounds();
}

void Battle::startAgents() {
    _mContext.engine().ai.initialize();
}

// From here until the fight begins the battle's scene is out of sight, and neither fingers nor keys reach it.
void Battle::showLoadingScreen() {
    GameContext& game = _mContext.game;
    game.engine.scenes.setActiveScene(game.scenes.BattleLoadScene.getId());
    _mLoadingScreen = CreateLoadingResourceUI(game, "LoadUIScreen", {"LOADING", game.FighterSelection, stage()});
    _mLoadingScreen->element().show();
}

// The clouds and the walk ask for the active stage, so this step goes before both.
void Battle::buildStage() {
    _mStageCreator.createStage(stage(), _mContext.scene);
}

void Battle::buildDarkScreen() {
    _mRecord.RageDarkScreen = addRageDarkScreen(_mContext);
}

void Battle::buildClouds() {
    driftClouds(_mContext, _mStageCreator.getActiveStage());
}

// The fighter creator gets the record before it makes its first fighter. From here on player() can
// be used, which the shadow, the boss step and the head-up display depend on.
void Battle::buildPlayer() {
    _mContext.fighters.initialize(_mRecord);
    _mRecord.PlayerFighter =
        _mContext.fighters.CreateGameFighter(_mContext.game.FighterSelection, _mContext.scene, ACTOR_CATEGORY);
    _mContext.game.preloader.reach(Moment::PlayerMade);
    _mContext.engine().scroller.setLayerMovementWithCamera(true);
}

void Battle::buildPlayerShadow() {
    addShadow(_mContext, "ActorShadow", _mContext.player(), PLAYER_SHADOW_SCALE);
}

void Battle::buildWalk() {
    _mWalk.emplace(_mContext, _mStageCreator.getActiveStage().foreground());
}

void Battle::buildMinions() {
    createMinions(_mContext);
}

// The state caster is given the player, so the player must be made first. Storing the boss makes
// boss() usable, which the director needs when it is built.
void Battle::buildBoss() {
    _mContext.engine().stateCaster.initialize(&_mContext.player());
    _mRecord.StageBoss = createStageBoss(_mContext);
}

// This replaces the whole list of keys, so the super move's key can only be added afterwards.
void Battle::buildGamePad() {
    _mGamePad = addGamePad(_mContext);
}

// Each part takes references to parts made above it, so the order is fixed. The head icon becomes
// one more key and has to be in the list before the move analyzer receives it. The director lists
// the enemies as it is built, so minions and boss must already exist.
void Battle::buildHudAndDirector() {
    _mHud.emplace(_mContext);
    _mGamePad.push_back(superMoveKey(_mContext, _mHud->headIcon()));
    _mContext.engine().moveAnalyzer.initialize(_mGamePad, _mContext.player());
    _mRage.emplace(_mContext, *_mHud);
    _mPickups.emplace(_mContext, *_mHud);
    _mHitReaction.emplace(_mContext, *_mHud, *_mPickups, _mShake);
    _mDirector.emplace(_mContext, *_mPickups, _mNarrator, _mBrake);
}

void Battle::loadMusic() {
    // Stages count from 1 and the table from 0, so stage 1 reads entry 0. A value of 0 would wrap
    // round to a huge index, for which at() throws.
    const char* file = STAGES_MUSIC.at(static_cast<std::size_t>(stage()) - 1);
    _mBattleStageMusic = _mContext.game.platform.audio().loadStream(file);
}

// The ending keeps a reference to the pause menu, so the menu is made first.
void Battle::buildPauseMenu() {
    _mPauseMenu.emplace(_mContext, _mBrake);
    _mEnding.emplace(_mContext, _mBrake, _mNarrator, *_mPauseMenu);
}

void Battle::switchOnMultiTouch() {
    _mContext.game.platform.input().setMultiTouch(true);
}

void Battle::removeLoadingScreen() {
    _mLoadingScreen.reset();
    _mContext.game.scenes.BattleLoadScene.clearScene();
}

// The engine is shared with whatever follows, so stops still in force are lifted first. Agents,
// state caster and move analyzer are started again by the load steps of the next battle. Physics
// is started again here, once the scene is cleared.
void Battle::releaseEngine() {
    GameEngineCore& engine = _mContext.engine();
    _mBrake.releaseAll();
    engine.frameListener.resume();
    _mContext.fighters.finalize();
    engine.stateCaster.finalize();
    engine.ai.finalize();
    engine.moveAnalyzer.finalize();
    engine.physics.finalize();
    _mContext.scene.clearScene();
    engine.physics.initialize();
}

// The layers outlive the battle, and would keep their speed and their last shake.
void Battle::resetScrolling() {
    GameEngineCore& engine = _mContext.engine();
    engine.frameListener.setScrollerDirectionAndSpeed({}, 0);
    engine.scroller.setLayerMovementWithCamera(false);
    // Layer movement is switched off first, then the layers are given a zero movement in place of
    // their last one.
    engine.scroller.moveLayersWithCamera(_mContext.scene, {}, 0);
    for (const SceneLayer layer : SCROLLING_LAYERS)
        _mContext.scene.getLayerTileManager(layer)->restoreTransformation();
}

} // namespace zorvane
