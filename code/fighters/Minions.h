// The five kinds of minion, which differ in little but their looks.
#pragma once

#include "code/fighters/Character.h"

namespace zorvane {

/// The actor is named after its kind and `number`.
vandrel::FighterActor& buildMinion(FighterId id, int number, Arena& arena, vandrel::Scene& scene);

} // namespace zorvane
