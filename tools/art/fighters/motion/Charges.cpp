/*
 * Turns a fighter's stance into the motions of blows struck while running. Each public function
 * shapes a pose for the hit, and in most cases a second one in which the body carries on, and
 * hands them to dash, which sets them on their beats and adds the braking. There is no wind-up, so
 * the first key is the hit itself. Every change to a pose yields a new one, and the stance passed
 * in stays as it was.
 */
#include "tools/art/fighters/motion/Charges.h"

#include "tools/art/fighters/motion/Blows.h"

namespace art::fighters {
namespace {

using enum Expression;
using enum Grip;
using enum Striker;

// Sets no key on WOUND and none that returns to the stance, unlike blow. So telegraphed, which
// builds on the wound pose, is not for these motions. The braking is the same for all of them.
Motion dash(Striker striker, const Pose& stance, const Pose& hit, const Pose& followed) {
    const Pose braking = stance.body({8, 118}, 20, 30).heelUp(30).face(Fierce);
    return {.keys = {{HIT, hit.face(Shout)}, {FOLLOWED, followed.face(Shout)}, {RECOVERING + 0.2, braking}},
            .blows = {striker},
            .speed = 1};
}

} // namespace

Motion headButt(const Pose& stance) {
    // The head goes down behind the near shoulder and the arms are swept back, so that nothing but the brow leads;
    // the legs stride on beneath it while it drives through.
    const Pose charging = stance.body({30, 108}, 62, 10).spine(26, 42).arms({-74, -30}, {-46, 16}).face(Shout);
    // These four poses make one stride. The near foot pushes off at -96, both feet are in the air,
    // the far foot lands at 84, and the near one swings through to 70.
    const Pose pushingOff = charging.feet({{-96, 0}, 70}, {{96, 44}, 20});
    const Pose bounding = charging.feet({{-70, 40}, 80}, {{110, 26}, 10});
    const Pose landing = charging.feet({{-100, 36}, 90}, {{84, 0}, 16});
    const Pose drivingOn = charging.body({30, 112}, 64, 8).feet({{70, 40}, 30}, {{-60, 0}, 60});
    Motion motion = dash(Head, stance, pushingOff, drivingOn);
    // withKey returns a changed copy, so its result has to be kept. The keys divide the time from
    // HIT to FOLLOWED into equal thirds.
    motion = withKey(motion, {HIT + (FOLLOWED - HIT) / 3, bounding});
    return withKey(motion, {HIT + 2 * (FOLLOWED - HIT) / 3, landing});
}

Motion flyingPunch(const Pose& stance) {
    const Pose hit =
        stance.body({24, 124}, 48, -24).spine(0, -16).arms({88, 90}, {-74, -50}).feet({{-130, 16}, 84}, {{92, 26}, 30});
    // Only the body and the feet are set anew; the arms stay as in the hit, so the fist remains
    // out while the legs fold up.
    return dash(NearHand, stance, hit, hit.body({24, 136}, 60, -30).feet({{-124, 92}, 120}, {{44, 62}, 74}));
}

Motion spearLeap(const Pose& stance) {
    const Pose hit = stance.body({24, 134}, 30, 76)
                         .spine(-6, -10)
                         .arms({-84, -96, Blade}, {88, 90, Blade})
                         .feet({{-130, 10}, 80}, {{110, 50}, 30});
    return dash(FarHand, stance, hit, hit.body({24, 132}, 36, 80).feet({{-170, 96}, 130}, {{176, 50}, -10}));
}

Motion glide(const Pose& stance) {
    const Pose hit = stance.body({24, 138}, 24, 78)
                         .spine(-14, -6)
                         .arms({-64, -70, Blade}, {84, 90, Palm})
                         .feet({{-90, 20}, 70}, {{20, 26}, 74})
                         .glowing(0.5);
    return dash(FarHand, stance, hit, hit.body({24, 146}, 30, 80).feet({{-104, 34}, 104}, {{-4, 44}, 90}));
}

Motion thunderPalms(const Pose& stance) {
    const Pose hit = stance.body({24, 112}, 30, -8)
                         .spine(0, -12)
                         .arms({84, 88, Palm}, {104, 104, Palm})
                         .feet({{-120, 0}, 62}, {{104, 0}})
                         .glowing(0.6);
    // The feet stay planted while the hips sink from 112 to 102 and the glow halves.
    return dash(NearHand, stance, hit, hit.body({24, 102}, 38, -12).glowing(0.3));
}

Motion flyingKnee(const Pose& stance) {
    const Pose hit =
        stance.body({70, 158}, -4, -4).spine(10, 4).arms({-70, -24}, {84, 160}).feet({{112, 86}, 70}, {{-50, 20}, 84});
    return dash(NearFoot, stance, hit, hit.body({70, 170}, -12, -12).feet({{112, 102}, 74}, {{-46, 74}, 110}));
}

Motion slide(const Pose& stance) {
    // Sitting up into the slide, so that what is behind the hips keeps to the frame that the reaching leg leaves it.
    const Pose hit = stance.body({12, 40}, -36, 20)
                         .spine(30, 18)
                         .arms({-36, -6, Palm}, {104, 150})
                         .feet({{300, 30}, -40}, {{58, 0}, 24});
    // The same pose twice, so the fighter holds still from HIT to FOLLOWED.
    return dash(NearFoot, stance, hit, hit);
}

} // namespace art::fighters
