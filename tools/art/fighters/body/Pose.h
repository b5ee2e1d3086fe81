// One attitude of a body, written for a fighter of ordinary build who faces right. Places count from the ground under
// the body's middle with y UPWARDS; on straight legs the hips are 159 high. A pose is written as changes to another.
#pragma once

#include "tools/art/paint/Plane.h"

namespace art::fighters {

enum class Grip { Fist, Blade, Open, Palm };
enum class Expression { Calm, Fierce, Shout, Hurt, Out };

/// Each angle is 0 for hanging, 90 for pointing ahead and 180 for pointing up.
struct ArmPose {
    double upper = 0;
    double fore = 0;
    Grip grip = Grip::Fist;
};

struct FootPose {
    Vec2 ball;        ///< A place beyond the leg's reach stretches the leg towards it.
    double pitch = 0; ///< Degrees by which the toes point down.
};

/// "Near" is the side towards the viewer, which is the rear one in a stance.
struct Pose {
    Vec2 hip{0, 138};
    double lean = 8;  ///< Degrees forwards.
    double turn = 48; ///< 0 shows the chest in profile, 90 from the front; below 0 the back comes into view.
    double curl = 0;  ///< Degrees by which the spine hunches; below 0 it arches.
    double nod = 0;
    double spin = 0; ///< Turns the whole body forwards about the hips.
    ArmPose nearArm{20, 125};
    ArmPose farArm{45, 140};
    FootPose nearFoot{{-42, 0}};
    FootPose farFoot{{68, 0}};
    Expression expression = Expression::Calm;
    bool facingAway = false; ///< Halfway through a pivot.
    Vec2 gust{};             ///< Blows hair and cloth; a length of 1 is as strong as their weight.
    double aura = 0;         ///< This and the following go from 0 to 1.
    double glint = 0;        ///< On the limb that is about to strike.
    double whirl = 0;        ///< The air that a pivot sweeps round.
    double dust = 0;         ///< How far the dust of a fall has spread. At 1 it has settled.

    Pose body(Vec2 newHip, double newLean, double newTurn) const;
    Pose spine(double newCurl, double newNod) const;
    Pose arms(ArmPose near, ArmPose far) const;
    Pose feet(FootPose near, FootPose far) const;
    Pose nearLeg(FootPose foot) const { return feet(foot, farFoot); }
    Pose farLeg(FootPose foot) const { return feet(nearFoot, foot); }
    /// Up on the ball of the near foot, which stays where it is.
    Pose heelUp(double pitch) const { return nearLeg({nearFoot.ball, pitch}); }
    Pose face(Expression newExpression) const;
    Pose spun(double degrees) const;
    Pose pivoted() const;
    Pose blown(Vec2 newGust) const;
    Pose glowing(double strength) const;
    Pose glinting(double strength) const;
    Pose whirling(double strength) const;
    Pose dusty(double spread) const;
    /// The whole body, feet and all.
    Pose moved(Vec2 offset) const;
};

Pose blend(const Pose& from, const Pose& to, double share);

} // namespace art::fighters
