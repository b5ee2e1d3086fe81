// Turns a fighter id into a fighter that stands ready in a scene, and knows all the fighters of the battle. It lives
// for the whole run; whatever their moves keep or have started ends with `finalize`.
#pragma once

#include "code/fighters/BattleRecord.h"
#include "code/sheets/World.h"
#include "comvandrelengine/classes/GameEngineCore.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvane {

class Arena;
class PlayableFighter;

/// The collision category bits of a battle: the two sides of the fight, and what the player can pick up.
enum FighterCategory { ENEMY_CATEGORY = 1, ACTOR_CATEGORY = 2 };
enum PickupCategory { HEALTH_DRINK = 4, BAG_O_MONEY = 8 };

/// The name of the move and of its animation.
inline constexpr std::string_view SUPER_MOVE = "SUPERMOVE";

class FighterCreator {
public:
    explicit FighterCreator(vandrel::GameEngineCore& engine);
    ~FighterCreator();

    /// Begins a battle. The record lasts until `finalize`.
    void initialize(BattleRecord& battle);
    /// Forgets the fighters, which go with their scene. Minions go on being numbered where they left off.
    void finalize();

    /// The scene owns the fighter.
    vandrel::FighterActor& CreateGameFighter(FighterId id, vandrel::Scene& scene, FighterCategory category);

    /// These list fighters in the order of their making, whether they are in play or not.
    std::vector<vandrel::FighterActor*> _getAllFighters() const;
    std::vector<vandrel::FighterActor*> getFightersButThisReference(const vandrel::FighterActor& fighter) const;
    std::vector<vandrel::FighterActor*> getFightersWithNamePattern(std::string_view text) const;

private:
    vandrel::FighterActor& createPlayable(FighterId id, vandrel::Scene& scene);
    vandrel::FighterActor& createMinion(FighterId id, vandrel::Scene& scene);

    vandrel::GameEngineCore& _mEngine;
    std::unique_ptr<Arena> _mArena; ///< Null between battles.
    std::map<FighterId, std::unique_ptr<PlayableFighter>> _mPlayables;
    std::map<FighterId, int> _mCounterGenerator; ///< How many of each kind of minion the run has made.
};

} // namespace zorvane
