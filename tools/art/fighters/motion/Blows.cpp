#include "tools/art/fighters/motion/Blows.h"

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;
using enum Striker;

constexpr double RECOVERING = (FOLLOWED + RECOVERED) / 2;

/// The body sinks a little further into a blow while it is held.
Pose followedThrough(const Pose& hit) {
    return hit.body(hit.hip + Vec2{0, -3}, 1.12 * hit.lean, hit.turn - 6);
}

Motion blow(Striker striker, const Pose& stance, const Pose& wound, const Pose& hit, const Pose& recovering) {
    return {{{0, stance},
             {WOUND, wound.face(Fierce)},
             {HIT, hit.face(Shout)},
             {FOLLOWED, followedThrough(hit).face(Shout)},
             {RECOVERING, recovering.face(Fierce)},
             {RECOVERED, stance}},
            {striker}};
}

/// Sets a key of its own on a beat, in place of any that is there.
Motion withKey(Motion motion, const Key& key) {
    std::erase_if(motion.keys, [&](const Key& other) { return other.at == key.at; });
    motion.keys.insert(std::ranges::upper_bound(motion.keys, key.at, {}, &Key::at), key);
    return motion;
}

Motion dash(Striker striker, const Pose& stance, const Pose& hit, const Pose& followed) {
    const Pose braking = stance.body({8, 118}, 20, 30).heelUp(30).face(Fierce);
    return {.keys = {{HIT, hit.face(Shout)}, {FOLLOWED, followed.face(Shout)}, {RECOVERING + 0.2, braking}},
            .blows = {striker},
            .speed = 1};
}

Pose crouched(const Pose& stance) {
    return stance.body({4, 96}, 28, 40).spine(16, -6).arms({-40, 10}, {-10, 60}).heelUp(26).face(Fierce);
}

Pose armReturning(const Pose& stance) {
    return stance.body({14, 128}, 16, 16).arms({30, 112}, {14, 124}).heelUp(22);
}

/// On the front foot, with the rear knee drawn up.
Pose chambered(const Pose& stance) {
    return stance.body({28, 153}, -10, 14).spine(18, 6).arms({-14, 84}, {36, 146}).nearLeg({{74, 96}, 52});
}

Pose tucked(const Pose& stance, Vec2 hip) {
    return stance.body(hip, 14, 28)
        .spine(44, 16)
        .arms({44, 96}, {52, 104})
        .feet({hip + Vec2{44, -58}, 56}, {hip + Vec2{56, -48}, 50})
        .face(Fierce);
}

} // namespace

Motion jab(const Pose& stance, Grip grip) {
    const Pose wound = stance.body(stance.hip + Vec2{-6, -6}, 6, 26).arms({16, 126}, {8, 128, grip});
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
    const Pose soaring =
        hit.body({48, 145}, 8, -44).spine(-24, -20).arms({104, 170}, {-40, 10}).nearLeg({{-30, 12}, 76}).face(Shout);
    return withKey(blow(NearHand, stance, wound, hit, armReturning(stance)), {FOLLOWED, soaring, false});
}

Motion elbow(const Pose& stance) {
    const Pose wound = stance.body({-8, 112}, 22, -10).spine(16, 0).arms({30, 130}, {-20, 150});
    const Pose hit = stance.body({40, 118}, 14, 84).spine(-4, -4).arms({-20, 84}, {92, 236}).heelUp(54);
    Motion motion = blow(FarHand, stance, wound, hit, armReturning(stance));
    motion.speed = 0.5;
    return motion;
}

Motion hammer(const Pose& stance) {
    const Pose wound = stance.body({-2, 136}, -12, 26).spine(-24, -8).arms({196, 282}, {186, 276});
    const Pose hit = stance.body({28, 110}, 38, -6).spine(26, -14).arms({72, 80}, {74, 80}).heelUp(46);
    const Pose grounded = hit.body({30, 92}, 54, -2).spine(30, -22).arms({40, 42}, {50, 50}).face(Shout);
    const Motion motion = blow(NearHand, stance, wound, hit, crouched(stance).arms({24, 44}, {34, 54}));
    return withKey(withKey(motion, {FOLLOWED, grounded, false}),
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

Motion haymaker(const Pose& stance, Grip grip) {
    const Pose wound =
        stance.body(stance.hip + Vec2{-10, 0}, -12, 68).spine(-12, 6).arms({244, 168, grip}, stance.farArm);
    const Pose hit = stance.body({26, 118}, 30, -22).spine(16, -8).arms({92, 82, grip}, {-26, 56}).heelUp(46);
    // The same attitude a full turn on, so that the elbow goes up behind the back and not across the face.
    Pose start = stance;
    start.nearArm.upper += 360;
    return withKey(blow(NearHand, stance, wound, hit, armReturning(stance).arms({22, 52}, {14, 110})), {0, start});
}

Motion pushKick(const Pose& stance) {
    const Pose hit = stance.body({36, 156}, -24, 6).spine(18, 14).arms({-54, -6}, {44, 136}).nearLeg({{300, 190}, -92});
    return blow(NearFoot, stance, chambered(stance), hit, chambered(stance).nearLeg({{52, 56}, 44}));
}

Motion roundhouse(const Pose& stance) {
    const Pose hit = stance.body({40, 160}, -42, -34)
                         .spine(22, 20)
                         .arms({-40, -56, Blade}, {70, 170})
                         .feet({{300, 240}, -40}, {stance.farFoot.ball, 16});
    return blow(NearFoot, stance, chambered(stance).body({30, 153}, -18, 2), hit, chambered(stance));
}

Motion leadKick(const Pose& stance) {
    const Pose wound = stance.body({-32, 155}, -4, 52).spine(12, 0).arms({6, 120}, {26, 132}).farLeg({{30, 84}, 44});
    const Pose hit = stance.body({-20, 155}, -24, 70).spine(18, 12).arms({10, 132}, {38, 60}).farLeg({{280, 220}, -84});
    return blow(FarFoot, stance, wound, hit, wound.farLeg({{44, 54}, 30}));
}

Motion spinKick(const Pose& stance) {
    const Pose turning = stance.body({18, 134}, 10, -50)
                             .arms({-50, -10, Blade}, {60, 120, Blade})
                             .feet({{-16, 0}, 30}, stance.farFoot)
                             .face(Fierce);
    const Pose wound =
        stance.body({42, 154}, 16, 40).arms({-60, -30, Blade}, {10, 130}).feet({{-6, 84}, 84}, {{58, 0}, 16}).pivoted();
    const Pose hit =
        stance.body({42, 156}, -44, -48).spine(24, 24).arms({40, 84, Blade}, {-6, 130}).nearLeg({{300, 210}, -84});
    return withKey(blow(NearFoot, stance, wound, hit, chambered(stance)), {0.55 * WOUND, turning});
}

Motion sweep(const Pose& stance) {
    const Pose wound = stance.body({18, 74}, 40, 30)
                           .spine(16, -14)
                           .arms({14, 22, Palm}, {50, 110})
                           .feet({{-70, 0}, 60}, {stance.farFoot.ball, 24});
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
    return withKey(blow(NearFoot, stance, wound, hit, dropping), {0.4 * WOUND, crouched(stance)});
}

Motion diveKick(const Pose& stance) {
    const Pose soaring = tucked(stance, {-6, 150}).spine(-8, 0).arms({-100, -130, Blade}, {120, 150, Blade});
    const Pose hit = stance.body({30, 142}, -28, -8)
                         .spine(28, 22)
                         .arms({-104, -128, Blade}, {116, 150, Blade})
                         .feet({{300, 50}, -52}, {{0, 78}, 104});
    Motion motion = blow(NearFoot, tucked(stance, {0, 140}), soaring, hit, tucked(stance, {10, 136}).spine(10, 0));
    motion.speed = 0.5;
    return motion;
}

Motion backflipKick(const Pose& stance) {
    const Pose leaving = stance.body({44, 146}, -16, 30)
                             .spine(-20, -10)
                             .arms({140, 180, Blade}, {150, 190, Blade})
                             .feet({{96, 50}, 50}, {stance.farFoot.ball, 46});
    const Pose hit = leaving.body({70, 170}, -8, 14)
                         .spine(-12, -6)
                         .feet({{330, 120}, -4}, {{66, 36}, 66})
                         .arms({-30, -10, Blade}, {-20, 10, Blade})
                         .spun(-32);
    const Pose inverted = hit.body({70, 270}, -6, 20).feet({{190, 130}, 30}, {{10, 100}, 80}).spun(-160);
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
    const Pose hit = stance.body({70, 196}, -14, 4)
                         .spine(26, 10)
                         .arms({-70, -40, Blade}, {110, 150, Blade})
                         .feet({{330, 240}, -76}, {{84, 90}, 66})
                         .spun(352);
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

Motion headButt(const Pose& stance) {
    const Pose charging = stance.body({30, 122}, 58, 16).spine(18, 24).arms({-78, -30}, {-52, 10}).face(Fierce);
    const Pose bounding = charging.feet({{-104, 30}, 90}, {{112, 34}, 10});
    return {.keys = {{0, charging.body({14, 110}, 48, 24).heelUp(50)},
                     {0.25, bounding},
                     {0.5, charging.body({36, 128}, 66, 10).feet({{-110, 58}, 110}, {{62, 0}, 20}).face(Shout)},
                     {0.75, charging.body({36, 122}, 64, 10).feet({{96, 26}, 20}, {{-76, 14}, 80}).face(Shout)},
                     {1, stance.body({10, 116}, 28, 34).heelUp(30).face(Fierce)}},
            .speed = 1};
}

Motion flyingPunch(const Pose& stance, Grip grip) {
    const Pose hit = stance.body({24, 124}, 48, -24)
                         .spine(0, -16)
                         .arms({88, 90, grip}, {-74, -50, grip})
                         .feet({{-130, 16}, 84}, {{92, 26}, 30});
    return dash(NearHand, stance, hit, hit.body({24, 136}, 60, -30).feet({{-140, 80}, 120}, {{44, 62}, 74}));
}

Motion flyingKnee(const Pose& stance) {
    const Pose hit =
        stance.body({70, 158}, -4, -4).spine(10, 4).arms({-70, -24}, {84, 160}).feet({{112, 86}, 70}, {{-50, 20}, 84});
    return dash(NearFoot, stance, hit, hit.body({70, 170}, -12, -12).feet({{112, 102}, 74}, {{-46, 74}, 110}));
}

Motion slide(const Pose& stance) {
    const Pose hit = stance.body({12, 40}, -46, 20)
                         .spine(30, 18)
                         .arms({-36, -6, Palm}, {104, 150})
                         .feet({{300, 30}, -66}, {{58, 0}, 24});
    return dash(NearFoot, stance, hit, hit);
}

Motion oneTwo(Motion first, const Motion& second) {
    std::erase_if(first.keys, [](const Key& key) { return key.at > FOLLOWED; });
    for (const Key& key : second.keys)
        if (key.at >= WOUND)
            first.keys.push_back({key.at + BEATS_PER_BLOW, key.pose});
    first.blows.push_back(second.blows.front());
    return first;
}

} // namespace art::fighters
