// How fighters stand, walk and give way. Each motion starts from the fighter's own stance.
#pragma once

#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// How a stance moves while the fighter waits.
struct Idling {
    double bounce = 5;
    int bouncesPerLoop = 1;
    double sway = 4;
    double armSwing = 7; ///< Degrees, as is the following.
    double heelLift = 0;
};

/// The two walks show the same frames. A planted foot goes back at a pace between theirs, so that it slips as little
/// in one as in the other; where they are too far apart for that, the fighter bounds, and each foot touches the ground
/// on one frame only. Where they show them in the same order, it bounds on both feet at once.
struct Gait {
    /// How far the game carries the fighter during one cycle of "WALK1", over the length of its legs. This and the
    /// following come from the fighter's walking speed and the timing of its walks.
    double cycleLength = 0;
    /// The same for "WALK2", which carries it backwards: positive where that shows the frames of "WALK1" the other way
    /// round, and negative where it shows them in the same order.
    double backCycleLength = 0;
    double cycleTime = 0; ///< Seconds for one cycle of "WALK1".
    /// How far the front foot keeps ahead of the rear one on average. From half the cycle's length on, they never pass.
    double lead = 8;
    double hipHeight = 148;
    double bob = 5; ///< Of the hips; in a bound, how high they rise.
    double kneeLift = 30;
    double lean = 4;      ///< Degrees more than in the stance.
    double armSwing = 14; ///< Degrees, as is the following.
    double lurch = 0;     ///< The body pitches once in a cycle, and the rear foot swings through low.
};

Motion idle(const Pose& stance, const Idling& idling);
Motion walk(const Pose& stance, const Gait& gait);
Motion backDash(const Pose& stance);

} // namespace art::fighters
