// Paints a fighter in a pose: on its own, or as a frame of a sheet with the trails and the aura of that moment.
#pragma once

#include "tools/art/fighters/FrameSpace.h"
#include "tools/art/fighters/Performance.h"
#include "tools/art/fighters/cast/Character.h"
#include "tools/art/paint/Canvas.h"

namespace art::fighters {

/// In content units, facing right, with the ground under the body's middle at the origin.
/// `bare` is left undressed.
void paintFighter(Canvas& canvas, zorvane::FighterId id, const Pose& pose, const Air& air = {},
                  std::optional<Dressing> bare = {});

/// A figure that would leave the frame's free pixels is moved, and if need be squeezed, until it does not. Throws
/// `std::runtime_error` for one that is too far out for that.
void paintMoment(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space);

/// How `paintMoment` fits a figure into its frame, in the frame's pixels: moved by `shift`, and squeezed to the share
/// `squeeze` of its width and height. A figure that fits is neither moved nor squeezed.
struct Fitting {
    Vec2 shift;
    Vec2 squeeze;
};

Fitting fittingOf(zorvane::FighterId id, const Moment& moment, const FrameSpace& space,
                  const platform::FrameRect& rect);

/// The edges of the pixels that are not transparent.
Bounds paintedBounds(const Canvas& canvas);

} // namespace art::fighters
