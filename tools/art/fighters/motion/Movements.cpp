#include "tools/art/fighters/motion/Movements.h"

#include <functional>

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;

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

/// Planted for the first part of the cycle, and swinging forwards for the rest.
FootPose stride(double time, double cycleLength, double middle) {
    constexpr double LONGEST_STEP = 150;
    const double planted = std::min(0.6, LONGEST_STEP / cycleLength);
    const double step = planted * cycleLength;
    time -= std::floor(time);
    if (time <= planted)
        return {{middle + step / 2 - time * cycleLength, 0}, 38 * smoothStep(0.55, 1, time / planted)};
    const double swing = (time - planted) / (1 - planted);
    const double lift = (12 + 0.12 * step) * wave(std::pow(swing, 0.75) / 2);
    return {{middle + step * (smoothStep(0, 1, swing) - 0.5), lift + 2}, mix(62, -16, smoothStep(0.15, 0.9, swing))};
}

Pose lying() {
    return Pose{}
        .body({28, 21}, -88, 24)
        .spine(0, -58)
        .arms({62, 92, Open}, {96, 84, Open})
        .feet({{156, 26}, -52}, {{122, 0}, -6})
        .face(Out);
}

Pose sittingUp() {
    return lying()
        .body({22, 22}, -34, 38)
        .spine(26, 4)
        .arms({-42, 4, Palm}, {40, 84, Open})
        .feet({{140, 14}, -35}, {{104, 0}})
        .face(Hurt);
}

Pose kneeling(const Pose& stance) {
    return stance.body({-2, 78}, 34, 36).spine(20, 4).arms({8, 14}, {10, 60}).heelUp(72).face(Fierce);
}

Pose reeling(const Pose& stance) {
    return stance.body(stance.hip + Vec2{-6, -5}, -20, 62)
        .spine(-22, -20)
        .arms({-26, 44, Open}, {44, 104, Open})
        .farLeg({stance.farFoot.ball + Vec2{-2, 9}, -24})
        .face(Hurt);
}

} // namespace

Motion idle(const Pose& stance, const Idling& idling) {
    return cycle(
        [&](double time) {
            const double beat = time * idling.bouncesPerLoop;
            const double swing = idling.armSwing;
            return stance
                .body(stance.hip + Vec2{idling.sway * wave(time + 0.25), idling.bounce * (wave(beat) - 1)},
                      stance.lean - 1.5 * wave(beat - 0.1), stance.turn + 3 * wave(time))
                .spine(stance.curl - 4 * wave(beat - 0.1), stance.nod + 2 * wave(beat - 0.3))
                .arms(swung(stance.nearArm, swing * wave(beat - 0.15), swing * wave(beat - 0.3)),
                      swung(stance.farArm, swing * wave(time - 0.2), swing * wave(time - 0.4)));
        },
        0);
}

Motion walk(const Pose& stance, double cycleLength) {
    constexpr double WALKING_SPEED = 0.3;
    return cycle(
        [&](double time) {
            const double swing = wave(time - 0.25);
            const double height = mix(stance.hip.y, 162, 0.8) - 0.036 * cycleLength + 3.5 * wave(2 * time - 0.3);
            return stance.body({0, height}, stance.lean + 4, stance.turn - 6 + 10 * swing)
                .arms(swung(stance.nearArm, -11 * swing, -8 * swing), swung(stance.farArm, 9 * swing - 6, 6 * swing))
                .feet(stride(time + 0.5, cycleLength, 14), stride(time, cycleLength, 22));
        },
        WALKING_SPEED);
}

Motion block(const Pose& stance) {
    return {
        {{0, stance.body(stance.hip + Vec2{-10, -10}, 6, 22).spine(24, 8).arms({58, 160}, {78, 172}).face(Fierce)}}};
}

Motion flinch(const Pose& stance) {
    const Pose folded = stance.body(stance.hip + Vec2{-14, -9}, 0, 54).spine(18, 6).arms({4, 84}, {38, 104}).face(Hurt);
    return {{{0, blend(stance, reeling(stance), 0.7)},
             {0.2, reeling(stance)},
             {0.4, reeling(stance).spine(-12, -12)},
             {0.7, folded},
             {1.08, stance.face(Fierce)}}};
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

Motion knockOut(const Pose& stance) {
    const Pose flung = reeling(stance)
                           .body({14, 150}, -48, 50)
                           .spine(-26, -34)
                           .arms({46, 96, Open}, {84, 112, Open})
                           .feet({{36, 20}, 44}, {{104, 58}, 6});
    const Pose falling = flung.body({26, 112}, -84, 36)
                             .spine(-14, -52)
                             .arms({112, 150, Open}, {140, 168, Open})
                             .feet({{120, 76}, -6}, {{134, 128}, -36});
    const Pose landing = falling.body({28, 32}, -95, 26)
                             .spine(10, -40)
                             .arms({126, 160, Open}, {150, 186, Open})
                             .feet({{132, 96}, -44}, {{98, 134}, -62});
    const Pose bounced = lying()
                             .body({28, 38}, -88, 24)
                             .spine(-12, -54)
                             .arms({92, 122, Open}, {112, 130, Open})
                             .feet({{150, 62}, -44}, {{126, 56}, -24});
    return {{{0, reeling(stance)},
             {2 / 9.0, flung},
             {4 / 9.0, falling},
             {5 / 9.0, landing},
             {6.4 / 9, bounced},
             {8 / 9.0, lying().spine(6, -50)},
             {1, lying()}}};
}

Motion getUp(const Pose& stance) {
    const Pose gathering =
        sittingUp().body({14, 42}, 10, 36).arms({-34, -8, Palm}, {34, 58, Open}).feet({{24, 3}, 24}, stance.farFoot);
    const Pose rising = stance.body({0, 108}, 26, 42).spine(14, -2).arms({6, 70}, {34, 96}).heelUp(30).face(Fierce);
    return {{{0, lying()},
             {2 / 9.0, sittingUp()},
             {4 / 9.0, gathering},
             {5.4 / 9, kneeling(stance)},
             {7.2 / 9, rising},
             {1, stance}}};
}

Motion kipUp(const Pose& stance) {
    const Pose coiled = lying()
                            .body({12, 58}, -112, 22)
                            .spine(40, -34)
                            .arms({176, 290, Open}, {184, 296, Open})
                            .feet({{-4, 150}, -130}, {{10, 160}, -120})
                            .face(Fierce);
    const Pose sprung = coiled.body({26, 116}, -108, 26)
                            .spine(-16, -40)
                            .arms({276, 330, Open}, {270, 326, Open})
                            .feet({{124, 190}, -20}, {{136, 168}, -10});
    const Pose arched = sprung.body({18, 124}, -52, 36)
                            .spine(-30, -14)
                            .arms({130, 160, Open}, {140, 170, Open})
                            .feet({{16, 24}, 44}, {{76, 20}, 30});
    const Pose landed = stance.body({0, 92}, 24, 42).spine(16, 0).arms({44, 84, Open}, {70, 96, Open}).face(Fierce);
    return {{{0, lying()}, {2.6 / 9, coiled}, {4 / 9.0, sprung}, {5.2 / 9, arched}, {7 / 9.0, landed}, {1, stance}}};
}

Motion crumple(const Pose& stance) {
    Motion motion = getUp(stance);
    std::ranges::reverse(motion.keys);
    for (Key& key : motion.keys)
        key = {1 - key.at, key.pose.face(key.at > 0 ? Hurt : Out)};
    motion.keys.front().pose = blend(stance, reeling(stance), 0.6);
    return motion;
}

} // namespace art::fighters
