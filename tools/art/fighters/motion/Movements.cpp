#include "tools/art/fighters/motion/Movements.h"

#include <functional>

namespace art::fighters {
namespace {

using enum Expression;

/// A walk whose planted foot would slip further than this share of the body's travel bounds.
constexpr double MOST_SLIP = 0.5;

Motion cycle(const std::function<Pose(double)>& poseAt, double speed) {
    // Loops have nine or ten frames, and each of them falls on a key.
    constexpr int KEYS = 90;
    Motion motion{.keys = {}, .speed = speed, .loops = true};
    for (int key = 0; key <= KEYS; ++key)
        motion.keys.push_back({1.0 * key / KEYS, poseAt(1.0 * key / KEYS)});
    return motion;
}

double wave(double turns) {
    return std::sin(radians(360 * turns));
}

ArmPose swung(const ArmPose& arm, double upper, double fore) {
    return {arm.upper + upper, arm.fore + fore, arm.grip};
}

/// Planted for the first part of the cycle, going back at `pace` a cycle, and swinging forwards for the rest.
FootPose stride(double time, double pace, double middle, double highestLift) {
    constexpr double LONGEST_STEP = 150;
    const double planted = std::min(0.6, LONGEST_STEP / pace);
    const double step = planted * pace;
    time -= std::floor(time);
    if (time <= planted)
        return {{middle + step / 2 - time * pace, 0}, 38 * smoothStep(0.55, 1, time / planted)};
    const double swing = (time - planted) / (1 - planted);
    const double lift = highestLift * wave(std::pow(swing, 0.75) / 2);
    return {{middle + step * (smoothStep(0, 1, swing) - 0.5), lift + 2}, mix(62, -16, smoothStep(0.15, 0.9, swing))};
}

/// On the ground at time 0 alone, and in the air for the rest of the cycle. It trails, then swings through ahead, over
/// a stride that goes with `pace`.
FootPose bounding(double time, double pace, double middle, double highestLift) {
    // Even a bound on the spot spreads the legs, since neither foot is on the ground on the frames before and after.
    constexpr double LEAST_REACH = 30;
    time -= std::floor(time);
    const double lift = std::sin(radians(180 * time));
    const double reach = std::max(LEAST_REACH, pace / 4);
    return {{middle - reach * wave(time), highestLift * std::pow(lift, 0.7)}, mix(8, 50, lift)};
}

} // namespace

Motion idle(const Pose& stance, const Idling& idling) {
    return cycle(
        [&](double time) {
            const double beat = time * idling.bouncesPerLoop;
            const double swing = idling.armSwing;
            const auto onToes = [&](const FootPose& foot) {
                return FootPose{foot.ball, foot.pitch + idling.heelLift * (1 + wave(beat)) / 2};
            };
            return stance
                .body(stance.hip + Vec2{idling.sway * wave(time + 0.25), idling.bounce * (wave(beat) - 1)},
                      stance.lean - 1.5 * wave(beat - 0.1), stance.turn + 3 * wave(time))
                .spine(stance.curl - 4 * wave(beat - 0.1), stance.nod + 2 * wave(beat - 0.3))
                .arms(swung(stance.nearArm, swing * wave(beat - 0.15), swing * wave(beat - 0.3)),
                      swung(stance.farArm, swing * wave(time - 0.2), swing * wave(time - 0.4)))
                .feet(onToes(stance.nearFoot), onToes(stance.farFoot));
        },
        0);
}

/// Both feet leave the ground and land together, once a cycle, under the hips: the body travels in the air, and the
/// feet stay where they land. Nothing in it leans one way or the other, so that it reads as well played either way.
Motion twoFootedBound(const Pose& stance, const Gait& gait) {
    // Metres a second squared, and content units a metre for a fighter of about 1.8 m.
    constexpr double GRAVITY = 9.8 * 300 / 1.8;
    constexpr double CROUCH = 14; // Of the hips, as the feet land.
    constexpr double TUCK = 0.45; // The feet come up under the body by this share of its rise.
    constexpr Vec2 FEET{-10, 12}; // From the hips, near and far, side by side.
    // One cycle spends all but a frame in the air, and a body thrown for that long rises this far.
    const double airborne = 0.9 * gait.cycleTime;
    const double rise = GRAVITY * airborne * airborne / 8;
    return cycle(
        [&, rise](double time) {
            const double flight = std::sin(radians(180 * time));
            const double height = rise * 4 * time * (1 - time); // Thrown, and falling back.
            const double arms = gait.armSwing * flight;
            const auto foot = [&](double along) {
                return FootPose{{along, height * TUCK * std::pow(flight, 0.6)}, mix(6, 40, flight)};
            };
            return stance.body({0, gait.hipHeight - CROUCH * (1 - flight) + height}, stance.lean, stance.turn)
                .spine(stance.curl, stance.nod)
                .arms(swung(stance.nearArm, arms, 0.6 * arms), swung(stance.farArm, arms, 0.6 * arms))
                .feet(foot(FEET.x), foot(FEET.y));
        },
        0);
}

Motion walk(const Pose& stance, const Gait& gait) {
    constexpr double WALKING_SPEED = 0.3;
    if (gait.backCycleLength < 0)
        return twoFootedBound(stance, gait);
    constexpr double MIDDLE = 16;
    constexpr double DRAGGED = 3;
    const double forwards = gait.cycleLength;
    const double backwards = gait.backCycleLength;
    // A foot going back at this pace slips by the same share of the travel in both walks, and by less in the worse of
    // them than at any other pace.
    const double sharedPace = 2 * forwards * backwards / (forwards + backwards);
    const bool bounds = backwards <= 0 || std::abs(forwards - sharedPace) / forwards > MOST_SLIP;
    const double pace = bounds ? (forwards + backwards) / 2 : sharedPace;
    const auto foot = bounds ? bounding : stride;
    // A foot that touches the ground on one frame alone comes down under the hips, which pass over it.
    const double middle = bounds ? 0 : MIDDLE;
    return cycle(
        [&](double time) {
            const double swing = wave(time - 0.25);
            const double arms = gait.armSwing * swing;
            const double pitch = gait.lurch * wave(time);
            const double rearLift = gait.lurch > 0 ? DRAGGED : gait.kneeLift;
            // Feet that pass are furthest apart twice in a cycle, and feet that do not, once. A bound is highest
            // halfway between the touches.
            const double rise =
                bounds ? std::abs(wave(time)) : mix(wave(2 * time - 0.3), swing, smoothStep(0, pace / 2, gait.lead));
            return stance
                .body({0, gait.hipHeight + gait.bob * rise}, stance.lean + gait.lean + pitch,
                      stance.turn - 6 + 10 * swing)
                .spine(stance.curl, stance.nod + pitch)
                .arms(swung(stance.nearArm, -arms, -0.7 * arms), swung(stance.farArm, 0.8 * arms - 6, 0.5 * arms))
                .feet(foot(time + 0.5, pace, middle - gait.lead / 2, rearLift),
                      foot(time, pace, middle + gait.lead / 2, gait.kneeLift));
        },
        WALKING_SPEED);
}

Motion backDash(const Pose& stance) {
    const Pose guarded = stance.spine(14, 2).face(Fierce);
    return {.keys = {{0, guarded.body(stance.hip + Vec2{-8, -16}, 14, 42)},
                     {0.25, guarded.body({-20, 144}, 24, 44).feet({{-28, 26}, 40}, {{70, 8}, 42})},
                     {0.5, guarded.body({-22, 148}, 26, 44).feet({{-40, 34}, 46}, {{58, 36}, 30})},
                     {0.75, guarded.body({-18, 134}, 20, 46).heelUp(24).farLeg({{66, 16}, 8})},
                     {1, stance.body(stance.hip + Vec2{-6, -10}, stance.lean + 6, stance.turn)}},
            .speed = -0.5};
}

} // namespace art::fighters
