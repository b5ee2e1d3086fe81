// The game's way of painting a solid thing: an ink outline, a flat colour, its details, and then a hard shadow and a
// rim light that are cut from the shape itself.
#pragma once

#include "tools/art/paint/Canvas.h"

namespace art {

struct CelStyle {
    double depth = 8;       ///< How far the shadow reaches into the shape; 0 leaves it flat.
    double ink = 5;         ///< Width of the line, of which the outer half shows; 0 for none.
    Vec2 light = {1, -0.8}; ///< Towards the light.
    double shadow = 0.42;   ///< Strength of the shadow.
    double rim = 0.38;      ///< Strength of the rim light.
    Colour inkColour = INK;
    Colour rimColour = SUNLIGHT;
};

/// `details` are painted over the colour and under the shading, clipped to the shape.
void cel(Canvas& canvas, const Shape& shape, const Paint& paint, const CelStyle& style = {},
         const Drawing& details = {});

/// Covers the sliver of `shape` that a copy of it, moved by `offset`, leaves bare.
void crescent(Canvas& canvas, const Shape& shape, Vec2 offset, Colour colour);

/// A soft light (or, in a dark colour, a soft shadow) that reaches about `radius` beyond the shape.
void glow(Canvas& canvas, const Shape& shape, Colour colour, double radius);

/// A round bead with an ink line, a shadow and a glint.
void bead(Canvas& canvas, Vec2 centre, double radius, Colour colour);

} // namespace art
