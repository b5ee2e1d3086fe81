/*
 * Builds the key poses of the kicks out of a fighter's stance. Most functions shape a wound, a hit
 * and a recovering pose and pass them to blow, which puts them on the beats between two stances,
 * together with the foot that strikes. Two helpers give the starting points that several kicks
 * share: a raised knee for those from the ground, a folded body for those in the air. Where the
 * way to the wind-up needs guiding, withKey adds a pose before it. The two somersaults write out
 * their whole list of keys, because they also have to keep count of the body's turn.
 */
#include "tools/art/fighters/motion/Kicks.h"

#include "tools/art/fighters/motion/Blows.h"

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;
using enum Striker;

/// On the front foot, with the rear knee drawn up.
Pose chambered(const Pose& stance) {
    // Kicks begin or end here and then replace what differs, since a later call in a chain
    // overrides an earlier one.
    return stance.body({28, 153}, -10, 14).spine(18, 6).arms({-14, 84}, {36, 146}).nearLeg({{74, 96}, 52});
}

// The feet are placed from the hips, so the fighter stays folded at any height. Hips at (16, 178)
// put the near foot at (60, 120) and the far one at (72, 130).
Pose tucked(const Pose& stance, Vec2 hip) {
    return stance.body(hip, 14, 28)
        .spine(44, 16)
        .arms({44, 96}, {52, 104})
        .feet({hip + Vec2{44, -58}, 56}, {hip + Vec2{56, -48}, 50})
        .face(Fierce);
}

} // namespace

Motion pushKick(const Pose& stance) {
    const Pose hit = stance.body({36, 156}, -24, 6).spine(18, 14).arms({-54, -6}, {44, 136}).nearLeg({{300, 190}, -92});
    // Recovers through the same raised knee, with the foot lowered from 96 to 56, so that the leg
    // folds before it is put down.
    return blow(NearFoot, stance, chambered(stance), hit, chambered(stance).nearLeg({{52, 56}, 44}));
}

Motion roundhouse(const Pose& stance) {
    // The far foot keeps the stance's place on the ground and only its angle changes, so the
    // fighter pivots on it without sliding.
    const Pose hit = stance.body({40, 160}, -42, -34)
                         .spine(22, 20)
                         .arms({-22, -26, Blade}, {70, 170})
                         .feet({{300, 240}, -40}, {stance.farFoot.ball, 16});
    return blow(NearFoot, stance, chambered(stance).body({30, 153}, -18, 2), hit, chambered(stance));
}

Motion leadKick(const Pose& stance) {
    const Pose wound = stance.body({-34, 155}, -12, 52).spine(16, 4).arms({-20, 110}, {50, 150}).farLeg({{52, 98}, 10});
    const Pose hit = stance.body({-20, 155}, -24, 70).spine(18, 12).arms({10, 132}, {38, 60}).farLeg({{280, 220}, -84});
    // Made from the wound, so the body stays back over the near foot while the kicking one comes
    // down.
    return blow(FarFoot, stance, wound, hit, wound.farLeg({{44, 54}, 30}));
}

Motion craneKick(const Pose& stance) {
    const Pose wound = stance.body({-40, 152}, 6, 66)
                           .spine(6, 4)
                           .arms({-134, -200, Blade}, {140, 116, Blade})
                           .farLeg({{12, 92}, 74})
                           .heelUp(0);
    // The arm behind is bent at the elbow, and its hand kept by the hips, so that the kick keeps to its frame.
    const Pose hit = wound.body({-30, 152}, -20, 70)
                         .spine(22, 10)
                         .arms({-50, 10, Blade}, {20, 150, Blade})
                         .farLeg({{280, 220}, -50});
    return blow(FarFoot, stance, wound, hit, wound.arms({-70, -10, Blade}, {50, 120, Blade}).farLeg({{30, 56}, 50}));
}

Motion axeKick(const Pose& stance) {
    // The foot is at its highest here, at 350, and then comes down through 200 at the hit to 6 on
    // the ground.
    const Pose wound = stance.body({40, 158}, -26, 10)
                           .spine(20, 4)
                           .arms({-50, -20, Blade}, {-20, 60, Blade})
                           .nearLeg({{96, 350}, -150});
    const Pose hit =
        stance.body({40, 154}, -4, 4).spine(26, 4).arms({-64, -44, Blade}, {-40, 0, Blade}).nearLeg({{300, 200}, -90});
    const Pose grounded = stance.body({30, 130}, 20, 20).spine(18, -6).nearLeg({{104, 6}, 0});
    const Pose swinging = chambered(stance).nearLeg({{210, 150}, -70}).face(Fierce);
    // Without this key the foot would go straight from the stance to above the head. It swings out
    // in front first, through (210, 150).
    return withKey(blow(NearFoot, stance, wound, hit, grounded), {0.6 * WOUND, swinging});
}

Motion stamp(const Pose& stance) {
    const Pose wound = chambered(stance).body({30, 154}, -8, 40).arms({-60, 40}, {70, 160}).nearLeg({{126, 108}, -10});
    // The hips drop from 154 to 128 along with the foot, which puts the body's weight into the
    // stamp.
    const Pose hit = stance.body({40, 128}, -16, 10).spine(26, 6).arms({-64, 20}, {60, 150}).nearLeg({{300, 80}, -52});
    return blow(NearFoot, stance, wound, hit, chambered(stance));
}

Motion punt(const Pose& stance) {
    // The foot starts 96 behind and passes all the way under the body, with the hips close to the
    // same height throughout.
    const Pose wound =
        stance.body({34, 152}, 26, 50).spine(10, -14).arms({-70, -60, Open}, {84, 100, Open}).nearLeg({{-96, 96}, 130});
    const Pose hit =
        stance.body({36, 156}, -14, 10).spine(30, 10).arms({-44, -30, Open}, {84, 96, Open}).nearLeg({{300, 190}, -80});
    return blow(NearFoot, stance, wound, hit, stance.body({26, 154}, 0, 16).nearLeg({{80, 24}, -10}));
}

Motion risingKick(const Pose& stance) {
    const Pose hit = stance.body({40, 172}, -16, -8)
                         .spine(14, 6)
                         .arms({-84, -104, Blade}, {-60, -84, Blade})
                         .feet({{300, 260}, -46}, {{30, 16}, 70});
    // Starts from the crouch with its hips at 96, so the rise to 172 lifts the whole body and
    // takes the far foot off the ground.
    return blow(NearFoot, stance, crouched(stance).arms({50, 130, Blade}, {60, 140, Blade}), hit, chambered(stance));
}

Motion spinKick(const Pose& stance) {
    const Pose turning = stance.body({18, 134}, 10, -50)
                             .arms({-50, -10, Blade}, {60, 120, Blade})
                             .feet({{-16, 0}, 30}, stance.farFoot)
                             .face(Fierce)
                             .whirling(0.6);
    const Pose wound = stance.body({42, 154}, 16, 40)
                           .arms({-60, -30, Blade}, {10, 130})
                           .feet({{-6, 84}, 84}, {{58, 0}, 16})
                           .pivoted()
                           .whirling(1);
    // Made from the stance and not from the wound, so neither the pivot nor the whirl carries over
    // into the hit.
    const Pose hit =
        stance.body({42, 156}, -44, -48).spine(24, 24).arms({40, 84, Blade}, {-6, 130}).nearLeg({{300, 210}, -84});
    // Comes before the wound, at 0.55 of the way, to start the turn: the body goes from -50 here
    // to 40 and back to -48 at the hit.
    return withKey(blow(NearFoot, stance, wound, hit, chambered(stance)), {0.55 * WOUND, turning});
}

Motion sweep(const Pose& stance) {
    const Pose wound = stance.body({18, 74}, 40, 30)
                           .spine(16, -14)
                           .arms({14, 22, Palm}, {50, 110})
                           .feet({{-70, 0}, 60}, {stance.farFoot.ball, 24});
    // The hips sink from 74 to 56 while the far foot keeps its place, so the near leg can reach
    // out at a height of 30.
    const Pose hit = stance.body({42, 56}, -26, -12)
                         .spine(26, 10)
                         .arms({-26, -14, Palm}, {110, 160})
                         .feet({{300, 30}, -52}, {stance.farFoot.ball, 40});
    return blow(NearFoot, stance, wound, hit,
                crouched(stance).body({22, 84}, 22, 24).arms({0, 70}, {40, 130}).nearLeg({{30, 6}, 24}));
}

Motion flyingKick(const Pose& stance) {
    const Pose wound = tucked(stance, {16, 178}).spine(14, 0).arms({-30, 70}, {60, 150});
    const Pose hit = stance.body({28, 190}, -34, -14)
                         .spine(26, 14)
                         .arms({-64, -28}, {70, 160})
                         .feet({{300, 200}, -80}, {{6, 122}, 104});
    const Pose dropping = stance.body({18, 152}, 4, 24).arms({-20, 70}, {56, 124}).feet({{30, 54}, 50}, {{66, 10}, 36});
    // The crouch before the leap. It falls between the stance and the wound, and withKey finds its
    // place in the order.
    return withKey(blow(NearFoot, stance, wound, hit, dropping), {0.4 * WOUND, crouched(stance)});
}

Motion diveKick(const Pose& stance) {
    const Pose soaring = tucked(stance, {-6, 150}).spine(-8, 0).arms({-100, -130, Blade}, {120, 150, Blade});
    const Pose hit = stance.body({30, 142}, -28, -8)
                         .spine(28, 22)
                         .arms({-104, -128, Blade}, {116, 150, Blade})
                         .feet({{300, 50}, -52}, {{0, 78}, 104});
    // A tucked pose stands in for the stance, which blow puts at both ends, so the fighter is in
    // the air from the first key to the last.
    Motion motion = blow(NearFoot, tucked(stance, {0, 140}), soaring, hit, tucked(stance, {10, 136}).spine(10, 0));
    motion.speed = 0.5;
    return motion;
}

Motion backflipKick(const Pose& stance) {
    const Pose leaving = stance.body({44, 146}, -16, 30)
                             .spine(-20, -10)
                             .arms({140, 180, Blade}, {150, 190, Blade})
                             .feet({{96, 50}, 50}, {stance.farFoot.ball, 46});
    // Starts from the leaving pose, but with arms, feet and spine set anew. The spin begins here,
    // at -32.
    const Pose hit = leaving.body({70, 170}, -8, 14)
                         .spine(-12, -6)
                         .feet({{330, 120}, -4}, {{66, 36}, 66})
                         .arms({-30, -10, Blade}, {-20, 10, Blade})
                         .spun(-32);
    const Pose inverted = hit.body({70, 270}, -6, 20).feet({{190, 130}, 30}, {{10, 100}, 80}).spun(-160);
    // The spins run on from -32 through -160 and -285 to -360. The last looks like 0 but must not
    // be written so, or the blend from -285 would turn the body back the way it came. The hit is
    // there twice, so that the kick is held.
    return {{{0, stance},
             {WOUND / 2, crouched(stance).body({16, 98}, 28, 40)},
             {WOUND, leaving.face(Fierce)},
             {HIT, hit.face(Shout)},
             {FOLLOWED, hit.face(Shout)},
             {3.28, inverted.face(Fierce)},
             {3.56, tucked(stance, {44, 214}).spun(-285)},
             {3.83, crouched(stance).body({12, 104}, 24, 40).arms({-20, 40, Open}, {70, 100, Open}).spun(-360)}},
            {NearFoot}};
}

Motion axeFlip(const Pose& stance) {
    // Both the wound and the follow-through come from this pose: 58 higher and at a spin of 292
    // before it, 34 lower and at 360 after it.
    const Pose hit = stance.body({70, 196}, -14, 4)
                         .spine(26, 10)
                         .arms({-70, -40, Blade}, {110, 150, Blade})
                         .feet({{330, 240}, -76}, {{84, 90}, 66})
                         .spun(352);
    // The spin only grows, from 62 to 360, and the closing stance keeps the 360: a plain one would
    // unwind the whole somersault on the ground. The beats have to rise down the list, so the
    // written numbers must stay in step with the named ones: 0.75 before WOUND, and 3.4 between
    // FOLLOWED and RECOVERED.
    return {{{0, stance},
             {0.25, crouched(stance).body({14, 98}, 30, 40)},
             {0.5, tucked(stance, {24, 226}).spun(62)},
             {0.75, tucked(stance, {56, 300}).spun(178)},
             {WOUND, hit.moved({8, 58}).spun(292).face(Fierce)},
             {HIT, hit.face(Shout)},
             {FOLLOWED, hit.moved({0, -34}).spun(360).face(Shout)},
             {3.4, crouched(stance)
                       .body({36, 84}, 26, 30)
                       .arms({10, 20, Palm}, {80, 120, Open})
                       .feet({{-10, 0}, 50}, {{104, 0}})
                       .spun(360)},
             {RECOVERED, stance.spun(360)}},
            {NearFoot}};
}

} // namespace art::fighters
