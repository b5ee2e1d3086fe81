// Blows with the feet, on the ground and in the air.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

Motion pushKick(const Pose& stance);
Motion roundhouse(const Pose& stance);
/// With the front leg, for a fighter who has little room ahead.
Motion leadKick(const Pose& stance);
/// With the front leg, from under arms that are spread like wings.
Motion craneKick(const Pose& stance);
/// The heel is lifted above the head and brought down.
Motion axeKick(const Pose& stance);
/// Downwards at the knee, with the weight over it.
Motion stamp(const Pose& stance);
/// The whole leg is swung from far behind.
Motion punt(const Pose& stance);
/// Leaves the ground with both arms flung back.
Motion risingKick(const Pose& stance);
Motion spinKick(const Pose& stance);
Motion sweep(const Pose& stance);
Motion flyingKick(const Pose& stance);
/// Starts and ends in the air.
Motion diveKick(const Pose& stance);
Motion backflipKick(const Pose& stance);
/// A forward somersault that comes down heel first.
Motion axeFlip(const Pose& stance);

} // namespace art::fighters
