// What sets one fighter apart besides its figure and its moves, and the making of an actor from the three.
#pragma once

#include "code/fighters/Arena.h"
#include "code/sheets/World.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct Character {
    FighterId id{};
    std::string name;
    double health = 0;
    double dexteritySpeed = 0;
    std::optional<SoundEffect> sound; ///< One of its own, which it adds to the battle's.
    std::string creationError;        ///< Raised for an unknown scene, and for a needed sheet that is missing.
    std::size_t neededSheets = 1;     ///< Counted from the first of its figure's sheets.
};

/// The scene owns the actor. It has no collision parts yet, and its moves' callbacks fall silent with the arena.
vandrel::FighterActor& buildFighter(const Character& character, std::vector<vandrel::MoveDefinition> moves,
                                    Arena& arena, vandrel::Scene& scene);

} // namespace zorvane
