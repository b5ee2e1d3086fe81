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

/// How high the ball of a foot in the air, pitched so, must be for the foot to clear the ground at its lowest, toe or
/// heel, by enough that it is not seen to brush it.
double clearOfTheGround(double pitch) {
    constexpr double CLEARANCE = 10;
    constexpr double TOES_BEYOND_BALL = 13;
    constexpr double HEEL_BEHIND_BALL = 31;
    const double tilt = std::sin(radians(pitch));
    return CLEARANCE + std::max(TOES_BEYOND_BALL * tilt, -HEEL_BEHIND_BALL * tilt);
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
    const double pitch = mix(62, -16, smoothStep(0.15, 0.9, swing));
    // Down where it is planted and nowhere else: it never brushes the ground on its way through.
    const double lift = std::max(highestLift * wave(std::pow(swing, 0.75) / 2) + 2, clearOfTheGround(pitch));
    return {{middle + step * (smoothStep(0, 1, swing) - 0.5), lift}, pitch};
}

/// On the ground at time 0 alone, and in the air for the rest of the cycle. It trails, then swings through ahead, over
/// a stride that goes with `pace`.
FootPose bounding(double time, double pace, double middle, double highestLift) {
    // Even a bound on the spot spreads the legs, since neither foot is on the ground on the frames before and after.
    constexpr double LEAST_REACH = 30;
    // The foot trails back sooner than it swings through, so that no two frames of the stride mirror each other.
    constexpr double LOPSIDED = 0.3;
    time -= std::floor(time);
    const double lift = std::sin(radians(180 * time));
    const double reach = std::max(LEAST_REACH, pace / 4);
    return {{middle - reach * (wave(time) + LOPSIDED * wave(2 * time)), highestLift * std::pow(lift, 0.7)},
            mix(8, 50, lift)};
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

/// Both feet land together under the hips and push off again, twice a cycle: the knees give as the body comes down on
/// to them and drive it up again, and the body travels in the air, where the feet stay clear of the ground. Nothing in
/// it leans one way or the other, so that it reads as well played either way.
Motion twoFootedBound(const Pose& stance, const Gait& gait) {
    // Metres a second squared, and content units a metre for a fighter of about 1.8 m.
    constexpr double GRAVITY = 9.8 * 300 / 1.8;
    constexpr int HOPS = 2;
    constexpr double CROUCH = 26; // Of the hips, as the feet land.
    constexpr double TUCK = 20;   // The feet come up under the body by this much more at the top.
    constexpr Vec2 FEET{-10, 12}; // From the hips, near and far, side by side.
    constexpr double PUSH = 40;   // Degrees that the toes point down as they leave the ground.
    constexpr double REACH = 6;   // And as they reach for it again.
    // Each hop spends all but a fifth of its time in the air, and a body thrown for that long rises this far.
    const double airborne = 0.8 * gait.cycleTime / HOPS;
    const double rise = GRAVITY * airborne * airborne / 8;
    return cycle(
        [&, rise](double time) {
            const double hop = HOPS * time - std::floor(HOPS * time);
            const double arc = 4 * hop * (1 - hop);
            // On the frames next to the landing the feet are just clear of the ground; they tuck up between them.
            constexpr double NEXT_TO_LANDING = 0.64;
            const double off = std::min(1.0, arc / NEXT_TO_LANDING);
            // Tucked up most as the body still rises, and let down again as it falls, so that no two frames of the
            // flight mirror each other.
            const double tucked = smoothStep(0.1, 0.4, hop) * (1 - smoothStep(0.4, 0.8, hop));
            const double crouch = 1 - smoothStep(0, 0.25, hop) + smoothStep(0.75, 1, hop);
            const double arms = gait.armSwing * std::sin(radians(180 * hop));
            const double pitch = off * mix(PUSH, REACH, hop);
            const auto foot = [&](double along) {
                return FootPose{{along, off * clearOfTheGround(pitch) + TUCK * tucked}, pitch};
            };
            return stance.body({0, gait.hipHeight - CROUCH * crouch + rise * arc}, stance.lean, stance.turn)
                .spine(stance.curl + 6 * crouch, stance.nod)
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
    constexpr double SHUFFLED = 3;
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
            const double rearLift = gait.lurch > 0 ? SHUFFLED : gait.kneeLift;
            // Feet that pass are furthest apart twice in a cycle, and feet that do not, once. A bound is highest
            // soon after each touch, and sinks slowly again towards the next.
            const double bound = (1 - std::cos(radians(720 * time))) / 2 + wave(2 * time) / 4;
            const double rise = bounds ? bound : mix(wave(2 * time - 0.3), swing, smoothStep(0, pace / 2, gait.lead));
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
