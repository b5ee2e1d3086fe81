// How fighters stand, walk, give way and fall. Each motion starts from the fighter's own stance.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// How a stance moves while the fighter waits.
struct Idling {
    double bounce = 4;
    int bouncesPerLoop = 1;
    double sway = 3;
    double armSwing = 5; ///< Degrees.
};

Motion idle(const Pose& stance, const Idling& idling);
/// The game carries the fighter `cycleLength` (in the pose's measures) during one cycle, and a planted foot goes back
/// at just that pace.
Motion walk(const Pose& stance, double cycleLength);
Motion block(const Pose& stance);
Motion flinch(const Pose& stance);
Motion backDash(const Pose& stance);
/// Off the feet and on to the back.
Motion knockOut(const Pose& stance);
Motion getUp(const Pose& stance);
/// From the back straight to the feet.
Motion kipUp(const Pose& stance);
/// A fall by stages, which played backwards is a way of getting up.
Motion crumple(const Pose& stance);

} // namespace art::fighters
