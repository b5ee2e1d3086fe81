// A pose worked out for one build: where every bone lies, in content units with y downwards from the ground under the
// body's middle. It also carries the air about the body, in which hair and cloth trail.
#pragma once

#include "tools/art/fighters/body/Trunk.h"

namespace art::fighters {

struct Bone {
    Vec2 from;
    Vec2 to;
    double girth = 1;

    double angle() const { return heading(to - from); }
    /// `place.x` is a share of the length. `place.y` is in units of girth, towards the back of a hanging limb.
    Vec2 operator()(Vec2 place) const;
};

struct Limb {
    Bone upper;
    Bone lower;
    Placement end; ///< Of the hand or the foot, at the wrist or the ankle.
    bool near = false;
    Grip grip = Grip::Fist;
    double toeBend = 0; ///< Degrees by which the ground bends the toes back.
    Vec2 tip{};         ///< What it strikes with: knuckles or toes, or the elbow or knee when that leads.
};

struct Air {
    Vec2 drift{};                       ///< As `Pose::gust`, from the body's own movement.
    double phase = 0;                   ///< Cloth ripples once as this goes from 0 to 1.
    Bounds room{-1000, -1000, 1000, 0}; ///< Loose things curl up rather than leave it.
};

/// The ball of the foot, seen from the ankle.
inline constexpr Vec2 BALL_OF_FOOT{22, 13};

struct Skeleton {
    Skeleton(const Build& build, const Pose& pose, const Air& air = {});

    /// The spine of something loose that leaves `root` along `stalk`, as long as that, and gives way to its weight and
    /// the wind. Neighbours with different `lag` ripple out of step.
    Points trail(Vec2 root, Vec2 stalk, double lag = 0, double stiffness = 0) const;

    Trunk trunk;
    Placement head;
    Limb nearArm;
    Limb farArm;
    Limb nearLeg;
    Limb farLeg;
    Expression expression;
    Vec2 wind;
    double phase;
    Bounds room;
};

} // namespace art::fighters
