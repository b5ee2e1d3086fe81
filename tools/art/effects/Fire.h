// Flame and sparks for the super moves.
#pragma once

#include "tools/art/paint/Canvas.h"

namespace art {

struct Blaze {
    Stops colours;     ///< From the cool edge to the white heart.
    Vec2 draught;      ///< The way and the distance, in pixels of the frame, that its tongues are drawn out.
    Vec2 flicker = {}; ///< Moves the turbulence, from one frame to the next.
};

/// From a red edge through orange and gold to white.
Stops fireColours();

/// Sets alight what `fuel` paints: the more opaque that is, the hotter it burns.
void blaze(Canvas& canvas, const Blaze& look, const std::function<void(Canvas&)>& fuel);

/// A glowing speck with a trail that ends `trail` away.
void spark(Canvas& canvas, Vec2 place, Vec2 trail, double size, Colour colour);

/// A flying splinter of rock with a hot edge.
void splinter(Canvas& canvas, const Placement& placement, Colour rock, Colour heat);

} // namespace art
