// Blows with the hands and elbows.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

Motion jab(const Pose& stance, Grip grip = Grip::Fist);
Motion cross(const Pose& stance, Grip grip = Grip::Fist);
Motion uppercut(const Pose& stance);
/// Turns the back on the enemy, and the lead fist lashes out of the turn.
Motion spinningBackfist(const Pose& stance);
Motion elbow(const Pose& stance);
/// Both fists, from overhead.
Motion hammer(const Pose& stance);
/// One fist, from as high as it reaches. The first frame is a pose of triumph that can be held.
Motion skyFist(const Pose& stance);
/// An overhand swing with the whole weight behind it.
Motion haymaker(const Pose& stance);
/// Rears back on one leg with the arm right behind, and stamps forwards.
Motion stampingPunch(const Pose& stance);
/// The fingertips, from beside the ear, as a spear is thrown.
Motion spearHand(const Pose& stance);
/// The edge of the front hand, from a low crouch.
Motion chop(const Pose& stance);
/// Both hands rake down.
Motion claw(const Pose& stance);

} // namespace art::fighters
