// What the fighters themselves do during their super moves, in time with the effects that the game adds.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// Ghana's fists meet the ground on frame 7 of 25.
Motion groundPound(const Pose& stance);
/// South Africa holds frame 5, lets the bird go on frame 10 and holds frame 12, the last.
Motion birdThrow(const Pose& stance);
/// Nigeria is high in the air on the last four of 20 frames.
Motion skyLeap(const Pose& stance);
/// Ethiopia's locks stream forwards from frame 8 to frame 16 of 22.
Motion lockLash(const Pose& stance);

} // namespace art::fighters
