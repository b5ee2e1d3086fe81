/*
 * Puts the game together and hands control to its screens. The constructor builds the context
 * first and the screens on top of it, then registers them with the engine's state manager and
 * switches to the loading screen. Ending the program goes through the battle screen alone.
 */
#include "code/Game.h"

#include "code/battle/FighterBattleAppState.h"
#include "code/battle/GameOverAppState.h"
#include "code/menus/CreditsAppState.h"
#include "code/menus/InstructionAppState.h"
#include "code/menus/LoadingGameAppState.h"
#include "code/menus/LogoScreenAppState.h"
#include "code/menus/NarrativeAppState.h"
#include "code/menus/SelectFighterAppState.h"
#include "code/menus/SettingsAppState.h"
#include "code/menus/StartScreenAppState.h"

namespace zorvane {

struct Game::Screens {
    explicit Screens(GameContext& game)
        : loading(game), logo(game), credits(game), start(game), instructions(game), story(game), settings(game, start),
          select(game), battle(game, relay) {}

    std::vector<vandrel::ApplicationState*> all() {
        return {&loading,  &logo,   &credits, &start, &instructions, &story,
                &settings, &select, &battle,  &relay, &gameOver};
    }

    // Members are built in the order of their declaration, so start must stand before settings and
    // relay before battle, whose constructors receive them.
    LoadingGameAppState loading;
    LogoScreenAppState logo;
    CreditsAppState credits;
    StartScreenAppState start;
    InstructionAppState instructions;
    NarrativeAppState story;
    SettingsAppState settings;
    SelectFighterAppState select;
    DummyAppState relay;
    FighterBattleAppState battle;
    GameOverAppState gameOver;
};

Game::Game(platform::Platform& platform) : _mContext(platform), _mScreens(std::make_unique<Screens>(_mContext)) {
    vandrel::ApplicationStateManager& states = _mContext.engine.states;
    for (vandrel::ApplicationState* screen : _mScreens->all())
        states.addState(*screen);
    states.setApplicationState(screens::LOADING);
}

// Defined here, where Screens is complete, because the unique_ptr has to delete it.
Game::~Game() = default;

void Game::end() {
    _mScreens->battle.quit();
}

const FighterBattleAppState& Game::battleScreen() const {
    return _mScreens->battle;
}

} // namespace zorvane
