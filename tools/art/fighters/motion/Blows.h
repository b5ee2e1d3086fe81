// The fighters' attacks. Each starts from the fighter's own stance; how far and how high it lands is not said here,
// but taken from the key frames of its hit box.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

// With the hands.
Motion jab(const Pose& stance, Grip grip = Grip::Fist);
Motion cross(const Pose& stance, Grip grip = Grip::Fist);
Motion uppercut(const Pose& stance);
Motion elbow(const Pose& stance);
/// Both fists, from overhead.
Motion hammer(const Pose& stance);
/// One fist, from as high as it reaches. The first frame is a pose of triumph that can be held.
Motion skyFist(const Pose& stance);
/// An overhand swing with the whole weight behind it.
Motion haymaker(const Pose& stance, Grip grip = Grip::Fist);

// With the feet.
Motion pushKick(const Pose& stance);
Motion roundhouse(const Pose& stance);
/// With the front leg, for a fighter who has little room ahead.
Motion leadKick(const Pose& stance);
Motion spinKick(const Pose& stance);
Motion sweep(const Pose& stance);
Motion flyingKick(const Pose& stance);
/// Starts and ends in the air.
Motion diveKick(const Pose& stance);
Motion backflipKick(const Pose& stance);
/// A forward somersault that comes down heel first.
Motion axeFlip(const Pose& stance);

// On the run.
Motion headButt(const Pose& stance);
Motion flyingPunch(const Pose& stance, Grip grip = Grip::Fist);
Motion flyingKnee(const Pose& stance);
Motion slide(const Pose& stance);

/// Two blows in one animation.
Motion oneTwo(Motion first, const Motion& second);

} // namespace art::fighters
