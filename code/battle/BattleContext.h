// What every part of a battle works with.
#pragma once

#include "code/fighters/FighterCreator.h"
#include "code/shell/GameContext.h"

#include <optional>

namespace zorvane {

/// What one battle leaves to the next, from run to run.
struct BattleTallies {
    int HitSplashCounter = 0;
    int pickupsMade = 0;
    std::optional<double> WaitTimeToNextSpawn; ///< The clock's reading before which no regular drink is dropped.
};

struct BattleContext {
    GameContext& game;
    vandrel::Scene& scene;
    BattleRecord& record;
    FighterCreator& fighters;
    BattleTallies& tallies;
    StageId stage;
    int stageProgress; ///< The stage's place in the run, from 1.

    vandrel::GameEngineCore& engine() const { return game.engine; }
    const platform::Clock& clock() const { return game.platform.clock(); }
    platform::Timers& timers() const { return game.platform.timers(); }
    platform::Random& random() const { return game.platform.random(); }
    bool hasCheat(Cheat cheat) const { return game.statistics.GameCheatsUnlocked.contains(cheat); }

    /// Where game objects and UI elements are made.
    platform::Group& playfield() const { return scene.getCell(vandrel::SCENE_FORGROUND_STATIC); }
    platform::Group& uiLayer() const { return scene.getLayer(vandrel::SCENE_UI_LAYER); }

    /// These two throw until loading has made them.
    vandrel::FighterActor& player() const { return *record.PlayerFighter; }
    vandrel::FighterActor& boss() const { return *record.StageBoss; }
    /// The minions, then the boss, whether they are in play or not.
    std::vector<vandrel::FighterActor*> enemies() const { return fighters.getFightersButThisReference(player()); }
};

} // namespace zorvane
