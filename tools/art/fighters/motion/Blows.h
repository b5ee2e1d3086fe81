// What all attacks are made of. Each starts from the fighter's own stance; how far and how high it lands is not said
// in its poses, but taken from the key frames of its hit box.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// From the stance, through the three poses, and back to the stance.
Motion blow(Striker striker, const Pose& stance, const Pose& wound, const Pose& hit, const Pose& recovering);
/// Sets a key of its own on a beat, in place of any that is there.
Motion withKey(Motion motion, const Key& key);
/// Two blows in one animation.
Motion oneTwo(Motion first, const Motion& second);
/// Winds up in half the time and gathers itself there, trembling, with a glint on the limb, so that the player sees the
/// blow coming. A skip of `stepBack` makes room for a limb that is longer than the blow's reach.
Motion telegraphed(Motion motion, double stepBack = 0);

Pose crouched(const Pose& stance);

} // namespace art::fighters
