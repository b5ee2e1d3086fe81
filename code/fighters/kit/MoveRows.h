// The shorthand in which the fighters' move tables are written, and the rows that all of them have.
#pragma once

#include "comvandrelengine/classes/combat/GameMove.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct Attack {
    std::string name;
    std::string animation;
    vandrel::EffectPart part{};
    std::vector<vandrel::KeyCode> keys;
    double window = 500; ///< Milliseconds: each key's window, and the longest gap between two.
    double step = 100;   ///< What the callbacks scale to move the fighter and its victim.
    double damage = 0;
    std::vector<std::string> combo;                     ///< The steps that can follow, in order.
    std::optional<vandrel::EffectPart> strikesOnlyWith; ///< Without it, any part lands the move.
    vandrel::MoveCallbacks callbacks;
};

/// Starts from the stance. Its hits are reported whether it has a run callback of its own or not.
vandrel::MoveDefinition attack(Attack row);
/// A later step of a combo. The combo's first move lends it its damage and its run and stop callbacks.
vandrel::MoveDefinition comboStep(Attack row);
vandrel::MoveDefinition onlyByCombo(vandrel::MoveDefinition move);

vandrel::MoveDefinition block();
vandrel::MoveDefinition walkForwards();
vandrel::MoveDefinition walkBackwards();

} // namespace zorvane
