/*
 * Creates the engine, its scenes and the preloader in the one order that works, then reports that
 * the game is made.
 */
#include "code/shell/GameContext.h"

#include "code/sheets/GlobalSheet.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr Vec2 GRAVITY{0, 10};

GameScenes startEngine(GameEngineCore& engine) {
    engine.initialize();
    GameSceneManager& manager = engine.scenes;
    // A braced list is evaluated left to right, so the scenes are created in the order of the
    // fields.
    const GameScenes scenes{manager.createScene(), manager.createScene(), manager.createScene(), manager.createScene(),
                            manager.createScene(), manager.createScene(), manager.createScene()};
    manager.setActiveScene(scenes.BattleLoadScene.getId());
    engine.physics.configureEngine(GRAVITY);
    engine.physics.setDrawMode(DRAWMODE_NORMAL);
    manager.attachScroller();
    return scenes;
}

} // namespace

// Members are initialized in the order they are declared, and startEngine needs the engine already
// built.
GameContext::GameContext(::platform::Platform& host)
    : platform(host), engine(host), ads(host.ads()), scenes(startEngine(engine)),
      GlobalSheetIconImageSheet(host.display().requireSheet(GlobalSheetOptions)), preloader(host, FighterSelection) {
    preloader.reach(Moment::GameMade);
}

} // namespace zorvane
