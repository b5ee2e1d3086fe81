/*
 * Blends the two key poses around a time, and turns frame numbers into times from 0 to 1.
 */
#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

Pose Motion::at(double time) const {
    constexpr double EASING = 0.6;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::at);
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;
    // With sorted keys, last.at <= time < next->at, so two keys that share a time never divide by
    // zero.
    const Key& last = *(next - 1);
    const double share = (time - last.at) / (next->at - last.at);
    return blend(last.pose, next->pose, mix(share, smoothStep(0, 1, share), EASING));
}

Motion byFrames(std::vector<Key> keys) {
    const double lastFrame = keys.back().at;
    // Frames count from 1: with the last on 10, frame 2.5 goes to 1.5 / 9.
    for (Key& key : keys)
        key.at = (key.at - 1) / (lastFrame - 1);
    return {keys};
}

} // namespace art::fighters
