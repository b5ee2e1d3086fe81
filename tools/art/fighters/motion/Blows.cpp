#include "tools/art/fighters/motion/Blows.h"

namespace art::fighters {
namespace {

using enum Expression;

/// The body sinks a little further into a blow while it is held.
Pose followedThrough(const Pose& hit) {
    return hit.body(hit.hip + Vec2{0, -3}, 1.12 * hit.lean, hit.turn - 6);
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
    constexpr double HURRY = 0.5;
    constexpr double NEARLY = 0.88;
    for (Key& key : motion.keys)
        if (key.at > 0 && key.at < RECOVERED)
            key.pose = key.pose.moved({-stepBack, 0});
    const Pose wound = motion.at(WOUND);
    const Pose nearlyWound = blend(std::prev(std::ranges::find(motion.keys, WOUND, &Key::at))->pose, wound, NEARLY);
    for (Key& key : motion.keys)
        if (key.at < WOUND)
            key.at *= HURRY;
    motion = withKey(motion, {HURRY * WOUND, nearlyWound.glinting(0.55)});
    motion = withKey(motion, {0.8 * WOUND, wound.glinting(1)});
    return withKey(motion, {WOUND, wound.glinting(0.6)});
}

Pose crouched(const Pose& stance) {
    return stance.body({4, 96}, 28, 40).spine(16, -6).arms({-40, 10}, {-10, 60}).heelUp(26).face(Fierce);
}

} // namespace art::fighters
