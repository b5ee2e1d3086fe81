// Where the game puts a fighter's collision parts on a frame of an animation, in the skeleton's measures.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "tools/art/paint/Plane.h"

#include <optional>

namespace art::fighters {

/// A limb's box hangs down from its placement's origin, and the torso's is centred on it.
struct HitBoxes {
    Placement arm;
    Placement torso;
    Placement foot;

    /// The far end of the arm's or the foot's box, if one is out far enough to be a blow.
    std::optional<Vec2> strike() const;
};

/// `place` counts through the animation's sequence from 1.
HitBoxes hitBoxes(const zorvane::FighterFigure& figure, const std::string& animation, int place);

} // namespace art::fighters
