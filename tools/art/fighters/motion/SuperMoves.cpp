/*
 * Turns a fighter's stance into a super move by deriving key poses from it and setting them on
 * numbered frames with byFrames. A pose made from another keeps everything that is not set again,
 * be it glow, wind, face or feet, while one made from the stance starts afresh, so the pose a
 * chain begins with matters. The frame numbers rise throughout, and the gaps between them set the
 * pace: a gap of one makes a blow, a wide one a slow change. All four moves open with the stance
 * and a fierce face. groundPound and lockLash come back to the stance, whereas birdThrow and
 * skyLeap end in the strike.
 */
#include "tools/art/fighters/motion/SuperMoves.h"

namespace art::fighters {

using enum Expression;
using enum Grip;

Motion groundPound(const Pose& stance) {
    const Pose flexed =
        stance.body({22, 122}, 4, 72).spine(-8, -6).arms({-50, -186}, {80, 170}).face(Fierce).glowing(0.5);
    const Pose raised =
        stance.body({22, 124}, 2, 76).spine(-14, -14).arms({-118, -204}, {108, 186}).face(Shout).glowing(1);
    // Made from the stance rather than from raised. The hips fall from 124 to 74 and the spine
    // whips from -26 to 22 between frames 6 and 7, which gives the blow its weight.
    const Pose pounded = stance.body({12, 74}, 58, 14)
                             .spine(22, -26)
                             .arms({14, 10}, {24, 18})
                             .heelUp(56)
                             .face(Shout)
                             .glowing(1)
                             .blown({-1, 2});
    // The ground answers the blow: he heaves its gold up with open hands, calls it higher, and stamps for more.
    const Pose rebounding =
        pounded.body({14, 96}, 34, 24).spine(6, -30).arms({34, 50}, {44, 64}).face(Shout).glowing(1).blown({0, 2.4});
    // Begins again from the stance, so the deep crouch and the heel raised to 56 in pounded do not
    // carry over.
    const Pose heaving = stance.body({8, 126}, 2, 72)
                             .spine(-12, -20)
                             .arms({100, 160, Open}, {116, 170, Open})
                             .heelUp(20)
                             .face(Shout)
                             .glowing(1)
                             .blown({0, 3});
    const Pose summoning = stance.body({0, 130}, -8, 84)
                               .spine(-16, -24)
                               .arms({-104, -160, Open}, {116, 164, Open})
                               .face(Shout)
                               .glowing(1)
                               .blown({-0.5, 3});
    // Prepares the stamp: the far foot hangs at 64 here on frame 13 and is down on the ground on
    // frame 14.
    const Pose kneeUp = stance.body({-8, 144}, -2, 62)
                            .spine(6, -6)
                            .arms({-30, 40}, {40, 100})
                            .farLeg({{40, 64}, 36})
                            .face(Fierce)
                            .glowing(0.8)
                            .blown({0, 1});
    // The feet land further apart than Ghana's stance has them, 170 instead of 148. straining
    // inherits that footing, and roaring, made from flexed, drops it again.
    const Pose stamped = stance.body({8, 100}, 18, 66)
                             .spine(12, -12)
                             .arms({-24, -14}, {34, 24})
                             .feet({{-72, 0}}, {{98, 0}})
                             .face(Shout)
                             .glowing(1)
                             .blown({0, 2.4})
                             .dusty(0.3);
    // The dust value is how far the cloud has run its course, not how thick it is: 0.3 at the
    // stamp, 0.7 here, and 1 once it has settled. It has to grow from key to key.
    const Pose straining = stamped.spine(24, -10).arms({56, 150}, {66, 160}).face(Fierce).dusty(0.7);
    // By the roar the dust of the stamp has settled.
    const Pose roaring = flexed.spine(-16, -16).face(Shout).glowing(0.4).dusty(1);
    // flexed is used three times with other arms: first on the way up, then at the start of the
    // blow, and last on frame 23, where the glow fades to 0.2 before the plain stance.
    return byFrames({{1, stance.face(Fierce)},
                     {3, flexed.body({22, 110}, 14, 70).spine(16, 4).arms({-50, 20}, {20, 60})},
                     {4, flexed.arms({-56, -170}, {60, 160})},
                     {5, raised},
                     {6, raised.spine(-26, -12)},
                     {7, pounded},
                     {8, rebounding},
                     {10, heaving},
                     {12, summoning},
                     {13, kneeUp},
                     {14, stamped},
                     {16, straining},
                     {17, straining.body({10, 104}, 16, 68).spine(20, -14).glowing(0.8)},
                     {20, roaring},
                     {22, roaring.spine(-10, -8)},
                     {23, flexed.arms({-30, -200}, {60, 150}).glowing(0.2)},
                     {24, stance.body({10, 126}, 8, 56).arms({-16, 130}, {36, 140})},
                     {25, stance}});
}

// Spreads the arms like wings, gathers them back to one side and throws both palms forward.
Motion birdThrow(const Pose& stance) {
    const Pose winged =
        stance.body({0, 146}, -2, 74).spine(-12, -8).arms({-120, -160, Open}, {120, 160, Open}).glowing(0.4);
    const Pose gathered = stance.body({-18, 114}, 4, 76)
                              .spine(14, 0)
                              .arms({-48, 40, Open}, {-24, -56, Open})
                              .face(Fierce)
                              .glowing(1)
                              .blown({-0.5, 2});
    const Pose thrown = stance.body({26, 114}, 24, -6)
                            .spine(4, -8)
                            .arms({74, 84, Palm}, {96, 104, Palm})
                            .heelUp(46)
                            .face(Shout)
                            .glowing(1)
                            .blown({-3, 0.8});
    // Frame 4 is halfway between its neighbours except for the arms. A plain blend would put the
    // near one at {-84, -60}; setting {-84, -190} keeps the forearm up, so the wings fold from
    // above. Frame 7 draws the hips back to -22 before they shoot forward to 26. The last two keys
    // differ only in glow, so the throw is held.
    return byFrames({{1, stance.face(Fierce)},
                     {3, winged},
                     {4, blend(winged, gathered, 0.5).arms({-84, -190, Open}, {60, 150, Open})},
                     {5, gathered},
                     {7, gathered.body({-22, 108}, -2, 80)},
                     {10, thrown},
                     {12, thrown.glowing(0.7)}});
}

// The height is written into the poses: feet are placed on their own, not relative to the hips, so
// a pose that lifts the body has to lift the feet too.
Motion skyLeap(const Pose& stance) {
    const Pose coiled = stance.body({-14, 84}, 30, 36)
                            .spine(20, -14)
                            .arms({-60, -40, Blade}, {-40, -20, Blade})
                            .feet({{-42, 0}, 36}, {{44, 0}})
                            .face(Fierce)
                            .glowing(0.6);
    // The near foot is still at height 0 although the hips are up at 160: this is the push-off,
    // the last pose to touch the ground.
    const Pose launched = coiled.body({-18, 160}, 0, 40)
                              .spine(-14, -16)
                              .arms({186, 190, Blade}, {166, 176, Blade})
                              .feet({{-16, 0}, 64}, {{30, 60}, 60})
                              .face(Shout);
    // The arms are given without a grip, so the hands leave the Blade they had in launched;
    // plunging has to name it again.
    const Pose balled = launched.body({-24, 270}, 12, 26)
                            .spine(50, 20)
                            .arms({40, 92}, {48, 100})
                            .feet({{18, 214}, 56}, {{28, 224}, 50})
                            .face(Fierce)
                            .glowing(0.8);
    // The last frame is held while her enemies fall, and only its upper half may be painted. The far fist is drawn back
    // to strike, so that it keeps inside the frame.
    const Pose plunging = balled.body({-34, 288}, 52, 58)
                              .spine(-8, 4)
                              .arms({-92, -122, Blade}, {0, 110})
                              .feet({{-30, 232}, 94}, {{-138, 306}, 180})
                              .face(Shout)
                              .glowing(1)
                              .blown({-3, 1.6})
                              .spun(-360);
    // The turn adds up from key to key: -40, -190, -300 and -360. The last looks like no turn at
    // all, but writing 0 would make the figure unwind from -300. The leap peaks on frame 13, where
    // 60 on top of 270 puts the hips at 330. On frame 1 the near arm is passed through unchanged,
    // because arms sets both.
    return byFrames({{1, stance.moved({-10, 0}).arms(stance.nearArm, {10, 130}).face(Fierce)},
                     {4, coiled},
                     {6, coiled.spine(26, -18)},
                     {7, coiled.body({-20, 124}, 12, 38).arms({30, 150, Blade}, {24, 156, Blade})},
                     {8, launched},
                     {10, balled.moved({30, -20}).spun(-40)},
                     {13, balled.moved({10, 60}).spun(-190)},
                     {15, balled.moved({-24, 40}).spun(-300)},
                     {18, plunging.arms({-70, -110, Blade}, {-20, 70})},
                     {20, plunging}});
}

Motion lockLash(const Pose& stance) {
    const Pose calling = stance.body({-4, 142}, -14, 66)
                             .spine(-26, -24)
                             .arms({-60, -130, Open}, {112, 156, Open})
                             .face(Shout)
                             .glowing(1)
                             .blown({-1.6, 2.4});
    // The body is thrown from a spine of -32 on frame 6 to 24 on frame 8, and the wind turns from
    // -1.6 to 8, so everything it blows streams forward.
    const Pose lashing = stance.body({-4, 124}, 40, 26)
                             .spine(24, 34)
                             .arms({-70, -56, Open}, {-50, -30, Open})
                             .heelUp(36)
                             .face(Shout)
                             .glowing(1)
                             .blown({8, 0});
    // Nearly the same as lashing, with the hips 3 lower and the glow at 0.75. Swapping the two
    // every other frame from 8 to 16 makes the held lash tremble; a greater difference would read
    // as a new movement.
    const Pose straining = lashing.body({-6, 121}, 43, 22).blown({8, 1}).glowing(0.75);
    return byFrames({{1, stance.face(Fierce)},
                     {5, calling},
                     {6, calling.spine(-32, -28)},
                     {8, lashing},
                     {10, straining},
                     {12, lashing},
                     {14, straining},
                     {16, lashing},
                     {19, stance.body({0, 132}, 4, 40).spine(-6, -10).face(Fierce).glowing(0.3).blown({-1, 1.5})},
                     {22, stance}});
}

} // namespace art::fighters
