// Blows that are struck on the run.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

Motion headButt(const Pose& stance);
Motion flyingPunch(const Pose& stance);
/// One long, level bound behind the fingertips.
Motion spearLeap(const Pose& stance);
/// Upright behind one palm, with the toes just off the ground.
Motion glide(const Pose& stance);
/// A deep lunge behind both palms.
Motion thunderPalms(const Pose& stance);
Motion flyingKnee(const Pose& stance);
Motion slide(const Pose& stance);

} // namespace art::fighters
