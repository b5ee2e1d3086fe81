#include "tools/art/fighters/motion/Blows.h"

#include <array>

namespace art::fighters {
namespace {

using enum Expression;

/// The body sinks a little further into a blow while it is held.
Pose followedThrough(const Pose& hit) {
    return hit.body(hit.hip + Vec2{0, -3}, 1.12 * hit.lean, hit.turn - 6);
}

/// Weight that settles lower, a body that coils away from the blow, and the striking limb drawn back further, as a
/// share of the gathering: a gathering of a few hundredths of a second is seen only if the whole figure changes. The
/// frames end close behind a minion, so under a fist that goes back the hips come forwards, as a spear is thrown. A
/// `tremor` of 1 or -1 shakes the body and the limb to one side or the other; the cloth sways with it.
Pose gathering(const Pose& wound, Striker striker, double share, double tremor) {
    constexpr Vec2 SETTLED_UNDER_THE_ARM{6, -24};
    constexpr Vec2 SETTLED_ON_ONE_LEG{-8, -14};
    constexpr double SHAKE = 2.5;
    constexpr double LEAN_SHAKE = 3;
    constexpr double LEANING_BACK = 8;
    constexpr double HUNCHED = 8;
    /// Degrees by which the chest turns away: the near shoulder goes back behind the body, the far one before it.
    constexpr double COIL = 12;
    constexpr double DRAWN_FURTHER = 16;
    constexpr double ARM_SHAKE = 5;
    /// The forearm cocks, and the elbow, which is further back already, follows it only a little.
    constexpr double ELBOW_SHARE = 0.4;
    constexpr double FOOT_SHAKE = 3;
    /// The kicking foot cocks back and up behind its knee.
    constexpr Vec2 KNEE_DRAWN{-20, 30};
    constexpr Vec2 SWAY{1.6, 0.4};
    constexpr Vec2 SETTLING_CLOTH{-0.8, 0.6};

    const bool withHand = striker == Striker::NearHand || striker == Striker::FarHand;
    const double coil = withHand ? (striker == Striker::NearHand ? COIL : -COIL) * share : 0;
    Pose pose =
        wound
            .body(wound.hip + (withHand ? SETTLED_UNDER_THE_ARM : SETTLED_ON_ONE_LEG) * share + Vec2{SHAKE * tremor, 0},
                  wound.lean - LEANING_BACK * share - LEAN_SHAKE * tremor, wound.turn + coil)
            .spine(wound.curl + HUNCHED * share, wound.nod + HUNCHED * share);
    if (withHand) {
        ArmPose& arm = striker == Striker::NearHand ? pose.nearArm : pose.farArm;
        // Back is away from straight ahead, whichever way the arm is wound.
        const double back = (arm.upper > 90 ? 1 : -1) * (DRAWN_FURTHER * share + ARM_SHAKE * tremor);
        arm = {arm.upper + ELBOW_SHARE * back, arm.fore + back, arm.grip};
    } else {
        FootPose& foot = striker == Striker::NearFoot ? pose.nearFoot : pose.farFoot;
        foot.ball = foot.ball + KNEE_DRAWN * share + Vec2{0, FOOT_SHAKE * tremor};
    }
    return pose.blown(SETTLING_CLOTH * share + SWAY * tremor);
}

} // namespace

Motion blow(Striker striker, const Pose& stance, const Pose& wound, const Pose& hit, const Pose& recovering) {
    return {{{0, stance},
             {WOUND, wound.face(Fierce)},
             {HIT, hit.face(Shout)},
             {FOLLOWED, followedThrough(hit).face(Shout)},
             {RECOVERING, recovering.face(Fierce)},
             {RECOVERED, stance}},
            {striker}};
}

Motion withKey(Motion motion, const Key& key) {
    std::erase_if(motion.keys, [&](const Key& other) { return other.at == key.at; });
    motion.keys.insert(std::ranges::upper_bound(motion.keys, key.at, {}, &Key::at), key);
    return motion;
}

Motion oneTwo(Motion first, const Motion& second) {
    std::erase_if(first.keys, [](const Key& key) { return key.at > FOLLOWED; });
    for (const Key& key : second.keys)
        if (key.at >= WOUND)
            first.keys.push_back({key.at + BEATS_PER_BLOW, key.pose});
    first.blows.push_back(second.blows.front());
    return first;
}

Motion telegraphed(Motion motion, double stepBack) {
    /// The wind-up itself takes this share of the time before the blow, so that the gathered pose is held for longest.
    constexpr double HURRY = 0.4;
    constexpr double NEARLY = 0.88;
    /// The wait is held over three frames of a minion's blow, and each of them shows a further stage of it.
    constexpr std::array<double, 3> GLINTS{0.8, 1, 0.7};
    for (Key& key : motion.keys)
        if (key.at > 0 && key.at < RECOVERED)
            key.pose = key.pose.moved({-stepBack, 0});
    const Pose wound = motion.at(WOUND);
    const Pose nearlyWound = blend(std::prev(std::ranges::find(motion.keys, WOUND, &Key::at))->pose, wound, NEARLY);
    for (Key& key : motion.keys)
        if (key.at < WOUND)
            key.at *= HURRY;
    const Striker striker = motion.blows.front();
    motion = withKey(motion, {HURRY * WOUND, nearlyWound.glinting(0.55)});
    for (std::size_t step = 1; step <= GLINTS.size(); ++step) {
        const double share = static_cast<double>(step) / GLINTS.size();
        const double tremor = step % 2 == 0 ? 1 : -1;
        motion = withKey(motion, {mix(HURRY, 1, share) * WOUND,
                                  gathering(wound, striker, share, tremor).glinting(GLINTS[step - 1])});
    }
    return motion;
}

Pose crouched(const Pose& stance) {
    return stance.body({4, 96}, 28, 40).spine(16, -6).arms({-40, 10}, {-10, 60}).heelUp(26).face(Fierce);
}

} // namespace art::fighters
