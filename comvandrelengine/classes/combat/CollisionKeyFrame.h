// Key frames move and turn a fighter's collision parts so that they follow the drawn limbs. Plain data.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vandrel {

/// Where a part is, counted from its rest place, for a fighter that faces right.
struct PartOffset {
    double x = 0;     ///< Towards the fighter's front.
    double y = 0;     ///< Downwards.
    double angle = 0; ///< Degrees clockwise: a limb hangs at 0 and points straight ahead at -90.

    friend bool operator==(const PartOffset&, const PartOffset&) = default;
};

/// Offsets by part name ("ARM", "TORSO", "FOOT" ...). A part that is not named is at rest.
using PartOffsets = std::map<std::string, PartOffset, std::less<>>;

/// Holds from its frame until the next key frame; nothing is interpolated.
struct CollisionKeyFrame {
    int frameNum = 1; ///< Place in the animation's sequence, from 1; not the sheet's frame number.
    PartOffsets regions;
};

/// One fighter's key frames by animation name, each list in ascending frame order.
using CollisionAnimations = std::map<std::string, std::vector<CollisionKeyFrame>, std::less<>>;

/// Body and parts stand this far behind a fighter's position.
inline constexpr double FACING_SHIFT = 30;

} // namespace vandrel
