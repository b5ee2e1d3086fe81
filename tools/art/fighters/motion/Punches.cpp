#include "tools/art/fighters/motion/Punches.h"

#include "tools/art/fighters/motion/Blows.h"

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;
using enum Striker;

Pose armReturning(const Pose& stance) {
    return stance.body({14, 128}, 16, 16).arms({30, 112}, {14, 124}).heelUp(22);
}

/// The same attitude a full turn on, from which the near elbow goes up behind the back and not across the face.
Key windingBackwards(Pose stance) {
    stance.nearArm.upper += 360;
    return {0, stance};
}

} // namespace

Motion jab(const Pose& stance, Grip grip) {
    // The lead fist comes back to the chin and the knees give, so that even the shortest blow is seen to load.
    const Pose wound = stance.body(stance.hip + Vec2{-12, -12}, 2, 22)
                           .spine(stance.curl + 8, stance.nod + 4)
                           .arms({12, 128}, {-4, 142, grip});
    const Pose hit = stance.body({20, 128}, 18, 78).spine(4, 0).arms({-12, 122}, {88, 92, grip}).heelUp(34);
    return blow(FarHand, stance, wound, hit, stance.body({10, 132}, 12, 58).arms({10, 126}, {50, 126}).heelUp(14));
}

Motion cross(const Pose& stance, Grip grip) {
    const Pose wound = stance.body(stance.hip + Vec2{-10, -6}, -2, 70).arms({-62, 84, grip}, {34, 124});
    const Pose hit = stance.body({26, 120}, 26, -24).spine(8, -6).arms({86, 91, grip}, {-48, 66}).heelUp(48);
    return blow(NearHand, stance, wound, hit, armReturning(stance));
}

Motion uppercut(const Pose& stance) {
    const Pose wound = stance.body({2, 98}, 30, 62).spine(18, -10).arms({-38, 52}, {44, 140}).heelUp(20);
    const Pose hit = stance.body({34, 138}, 10, -28).spine(-20, -12).arms({84, 158}, {-52, 30}).heelUp(58);
    // Rises on to the toes and drives the fist on up the line that it struck along, while the box is still out. The
    // knees stay bent, so that the crown keeps under the top of the frame.
    const Pose rising =
        hit.body({46, 135}, 6, -40).spine(-18, -16).arms({114, 128}, {-48, 16}).nearLeg({{-30, 16}, 60}).face(Shout);
    return withKey(blow(NearHand, stance, wound, hit, armReturning(stance)), {FOLLOWED, rising});
}

Motion spinningBackfist(const Pose& stance) {
    const Pose turning = stance.body({8, 130}, 12, -40)
                             .spine(14, 2)
                             .arms({-30, 40}, {50, 150})
                             .feet({{-44, 0}, 30}, stance.farFoot)
                             .face(Fierce)
                             .whirling(0.6);
    const Pose wound = stance.body({18, 132}, 14, 24)
                           .spine(12, 6)
                           .arms({-20, 30}, {130, 210})
                           .feet({{-20, 0}, 20}, stance.farFoot)
                           .pivoted()
                           .whirling(1);
    const Pose hit = stance.body({30, 130}, 12, -44).spine(6, -6).arms({-70, -40}, {92, 96}).heelUp(40);
    return withKey(blow(FarHand, stance, wound, hit, armReturning(stance)), {0.5 * WOUND, turning});
}

Motion elbow(const Pose& stance) {
    const Pose wound = stance.body({-8, 112}, 22, -10).spine(16, 0).arms({30, 130}, {-20, 150});
    const Pose hit = stance.body({40, 118}, 14, 84).spine(-4, -4).arms({-20, 84}, {92, 236}).heelUp(54);
    Motion motion = blow(FarHand, stance, wound, hit, armReturning(stance));
    motion.speed = 0.5;
    return motion;
}

Motion hammer(const Pose& stance) {
    const Pose wound = stance.body({-2, 128}, -10, 66).spine(-20, -8).arms({232, 176}, {120, 204});
    const Pose hit = stance.body({28, 110}, 38, -6).spine(26, -14).arms({72, 80}, {74, 80}).heelUp(46);
    // The fists stay on the line of the blow for as long as it can land, and only then smash on into the ground.
    const Pose grounded = hit.body({30, 92}, 54, -2).spine(30, -22).arms({40, 42}, {50, 50}).face(Shout);
    return withKey(blow(NearHand, stance, wound, hit, grounded),
                   {WOUND / 2, crouched(stance).arms({70, 150}, {80, 156})});
}

Motion skyFist(const Pose& stance) {
    const Pose raised =
        stance.body({0, 144}, -4, 64).spine(-14, -12).arms({-34, 26}, {166, 178}).face(Shout).blown({-1.2, 0.9});
    const Pose wound =
        stance.body({14, 172}, -12, 36).spine(-22, 2).arms({30, 110}, {190, 236}).feet({{-44, 62}, 74}, {{74, 84}, 36});
    const Pose hit = stance.body({44, 104}, 36, 74).spine(18, -12).arms({-64, -20}, {72, 76}).heelUp(56);
    Motion motion =
        blow(FarHand, stance, wound, hit, crouched(stance).body({18, 110}, 24, 52).arms({-20, 70}, {36, 70}));
    motion.keys.insert(motion.keys.begin() + 1, {WOUND / 2, raised});
    return motion;
}

Motion haymaker(const Pose& stance) {
    const Pose wound = stance.body(stance.hip + Vec2{-12, -4}, -18, 72).spine(-14, 10).arms({236, 176}, {40, 110});
    const Pose hit = stance.body({26, 132}, 16, -14).spine(12, -4).arms({92, 82}, {-26, 56}).heelUp(30);
    return withKey(blow(NearHand, stance, wound, hit, armReturning(stance).arms({22, 52}, {14, 110})),
                   windingBackwards(stance));
}

Motion stampingPunch(const Pose& stance) {
    const Pose wound =
        stance.body({-34, 148}, -16, 80).spine(-4, 12).arms({-84, -30}, {74, 112, Open}).farLeg({{36, 56}, 20});
    const Pose hit = stance.body({26, 128}, 18, -20).spine(8, -6).arms({86, 91}, {-48, 66}).heelUp(36);
    return blow(NearHand, stance, wound, hit, armReturning(stance));
}

Motion spearHand(const Pose& stance) {
    const Pose wound =
        stance.body({-18, 140}, -12, 82).spine(-10, 8).arms({262, 160, Blade}, {70, 140, Blade}).heelUp(0);
    const Pose hit = stance.body({20, 142}, 8, -6).spine(4, 0).arms({90, 90, Blade}, {-56, -20, Blade}).heelUp(34);
    return withKey(blow(NearHand, stance, wound, hit, armReturning(stance)), windingBackwards(stance));
}

Motion chop(const Pose& stance) {
    // Up on the ball of the rear foot, so that the knee sinks towards the ground as he gathers but stays above it. He
    // gathers low to keep the raised hand in his frame, and drops lower still into the chop, so that it comes down.
    const Pose wound = stance.body({-30, 108}, 2, 56).spine(-6, 2).arms({50, 96, Blade}, {164, 226, Blade}).heelUp(30);
    const Pose hit = stance.body({20, 86}, 16, 70).spine(8, -4).arms({-70, 50, Blade}, {88, 92, Blade}).heelUp(30);
    return blow(FarHand, stance, wound, hit, stance.body({4, 112}, 20, 56).arms({-60, 0, Blade}, {40, 84, Blade}));
}

Motion claw(const Pose& stance) {
    const Pose wound =
        stance.body({-16, 152}, -12, 66).spine(-14, 10).arms({236, 164, Open}, {140, 168, Open}).heelUp(10);
    const Pose hit = stance.body({10, 144}, 10, 4).spine(24, -10).arms({88, 84, Open}, {104, 92, Open}).heelUp(30);
    const Pose slumped = stance.body({0, 138}, 16, 14).spine(40, 4).arms({24, 36, Open}, {36, 48, Open});
    return withKey(blow(NearHand, stance, wound, hit, slumped), windingBackwards(stance));
}

} // namespace art::fighters
