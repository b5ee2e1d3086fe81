// Paints a fighter in a pose: on its own, or as a frame of a sheet with the trails and the aura of that moment.
#pragma once

#include "tools/art/fighters/FrameSpace.h"
#include "tools/art/fighters/Performance.h"
#include "tools/art/paint/Canvas.h"

namespace art::fighters {

/// In content units, facing right, with the ground under the body's middle at the origin.
void paintFighter(Canvas& canvas, zorvane::FighterId id, const Pose& pose, const Air& air = {});

/// A figure that would leave the frame's free pixels is moved, and if need be squeezed, until it does not. Throws
/// `std::runtime_error` for one that is too far out for that.
void paintMoment(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space);

/// The edges of the pixels that are not transparent.
Bounds paintedBounds(const Canvas& canvas);

} // namespace art::fighters
