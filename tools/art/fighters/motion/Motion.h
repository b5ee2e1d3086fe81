// An animation as a few key poses, between which the frames are eased.
#pragma once

#include "tools/art/fighters/body/Pose.h"

#include <map>
#include <string>
#include <vector>

namespace art::fighters {

/// A head-butt strikes with the forehead.
enum class Striker { NearHand, FarHand, NearFoot, FarFoot, Head };

/// An attack keeps time by its hit boxes, not by frames. Its keys are set on these beats, or between them: it leaves
/// the stance at 0, is wound up on the frame before the box goes out, hits on the first frame that the box is out,
/// and has followed through on the last.
inline constexpr double WOUND = 1;
inline constexpr double HIT = 2;
inline constexpr double FOLLOWED = 3;
inline constexpr double RECOVERING = 3.5;
inline constexpr double RECOVERED = 4;
/// A second blow is wound up where the first would have recovered.
inline constexpr double BEATS_PER_BLOW = 3;

struct Key {
    double at; ///< A beat of an attack. Any other motion runs from 0 to 1.
    Pose pose;
    bool aimed = true; ///< A follow-through that is not aimed carries on past the hit box.
};

struct Motion {
    std::vector<Key> keys;
    std::vector<Striker> blows{};
    double speed = 0;   ///< How fast the game carries the fighter forwards meanwhile: 1 for a dash.
    bool loops = false; ///< Time 1 is time 0 again, and has no frame of its own.

    Pose at(double time) const;
};

/// From keys that are set on frame numbers, the last of them on the last frame.
Motion byFrames(std::vector<Key> keys);

/// By the name of the animation. One that only plays another's frames again needs no motion.
using Repertoire = std::map<std::string, Motion>;

} // namespace art::fighters
