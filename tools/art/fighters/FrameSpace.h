// How a frame of a fighter's sheet lies in the game, once the sprite has been scaled, anchored and mirrored.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "tools/art/paint/Plane.h"

namespace art::fighters {

/// The ground under the body's middle, seen from the fighter's position. Several sheets end at the position itself,
/// so the soles stay a little above it.
inline constexpr Vec2 GROUND_FROM_POSITION{-vandrel::FACING_SHIFT, -5};

struct FrameSpace {
    Placement toPixels; ///< From the skeleton's measures.
    Bounds free;        ///< The pixels that may be painted: inside the edge, and shared with no other frame.

    /// `free` in the skeleton's measures.
    Bounds room() const;
};

const zorvane::FighterSheet& sheetOf(const zorvane::FighterFigure& figure, const platform::SheetLayout& layout);

FrameSpace frameSpace(zorvane::FighterId id, const platform::SheetLayout& layout, int frame);

/// All of a frame but its outermost pixels.
Bounds insideEdge(const platform::FrameRect& rect);

/// The minions have a "BLOCK", but nothing ever starts it.
bool isPlayed(const zorvane::FighterAnimation& animation, zorvane::FighterId id);

} // namespace art::fighters
