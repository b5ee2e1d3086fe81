/*
 * Builds poses by copying: every method leaves its own pose alone and returns a changed one, so
 * calls can be chained from a shared base. `blend` makes the steps between two poses out of the
 * same methods.
 */
#include "tools/art/fighters/body/Pose.h"

namespace art::fighters {
namespace {

// `Value` is deduced from both the field and the argument, so the two types must match exactly: an
// int for a double field does not compile.
template <typename Value>
Pose with(Pose pose, Value Pose::*field, Value value) {
    pose.*field = value;
    return pose;
}

// A grip has no halfway state, so it switches at a share of 0.5.
ArmPose blend(const ArmPose& from, const ArmPose& to, double share) {
    return {mix(from.upper, to.upper, share), mix(from.fore, to.fore, share), share < 0.5 ? from.grip : to.grip};
}

FootPose blend(const FootPose& from, const FootPose& to, double share) {
    return {mix(from.ball, to.ball, share), mix(from.pitch, to.pitch, share)};
}

} // namespace

Pose Pose::body(Vec2 newHip, double newLean, double newTurn) const {
    Pose pose = *this;
    pose.hip = newHip;
    pose.lean = newLean;
    pose.turn = newTurn;
    return pose;
}

Pose Pose::spine(double newCurl, double newNod) const {
    return with(with(*this, &Pose::curl, newCurl), &Pose::nod, newNod);
}

Pose Pose::arms(ArmPose near, ArmPose far) const {
    return with(with(*this, &Pose::nearArm, near), &Pose::farArm, far);
}

Pose Pose::feet(FootPose near, FootPose far) const {
    return with(with(*this, &Pose::nearFoot, near), &Pose::farFoot, far);
}

Pose Pose::face(Expression newExpression) const {
    return with(*this, &Pose::expression, newExpression);
}

// Sets the angle and does not add to it: `spun(90).spun(90)` is still 90.
Pose Pose::spun(double degrees) const {
    return with(*this, &Pose::spin, degrees);
}

Pose Pose::pivoted() const {
    return with(*this, &Pose::facingAway, true);
}

Pose Pose::blown(Vec2 newGust) const {
    return with(*this, &Pose::gust, newGust);
}

Pose Pose::glowing(double strength) const {
    return with(*this, &Pose::aura, strength);
}

Pose Pose::glinting(double strength) const {
    return with(*this, &Pose::glint, strength);
}

Pose Pose::whirling(double strength) const {
    return with(*this, &Pose::whirl, strength);
}

Pose Pose::dusty(double spread) const {
    return with(*this, &Pose::dust, spread);
}

// The feet are places and must shift with the hip, or the legs would stretch. The arms are angles
// and follow by themselves.
Pose Pose::moved(Vec2 offset) const {
    return body(hip + offset, lean, turn)
        .feet({nearFoot.ball + offset, nearFoot.pitch}, {farFoot.ball + offset, farFoot.pitch});
}

Pose blend(const Pose& from, const Pose& to, double share) {
    // Whatever is not mixed below, namely `expression` and `facingAway`, jumps from one pose to
    // the other at 0.5. A new field does the same until it is added here.
    Pose pose = share < 0.5 ? from : to;
    // Angles mix as plain numbers, so a spin from 0 to 360 passes through 180.
    for (double Pose::*field : {&Pose::lean, &Pose::turn, &Pose::curl, &Pose::nod, &Pose::spin, &Pose::aura,
                                &Pose::glint, &Pose::whirl, &Pose::dust})
        pose.*field = mix(from.*field, to.*field, share);
    pose.hip = mix(from.hip, to.hip, share);
    pose.gust = mix(from.gust, to.gust, share);
    return pose.arms(blend(from.nearArm, to.nearArm, share), blend(from.farArm, to.farArm, share))
        .feet(blend(from.nearFoot, to.nearFoot, share), blend(from.farFoot, to.farFoot, share));
}

} // namespace art::fighters
