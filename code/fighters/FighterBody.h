// The three collision parts with which every fighter strikes and is struck: an arm, a torso and a leg.
#pragma once

#include "code/fighters/FighterCreator.h"

namespace zorvane {

/// The parts meet only the other side; a playable fighter's torso on the player's side meets the pickups too.
void attachCollisionParts(vandrel::FighterActor& fighter, FighterId id, FighterCategory side, vandrel::Scene& scene,
                          platform::Display& display);

} // namespace zorvane
