// What the stages' people have built and left standing about: walls, thatch, pots, flags and fire.
#pragma once

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"

namespace art {

/// A doorway or window with a round head, standing on `foot`.
Shape archway(Vec2 foot, double width, double height);

/// A line that hangs between two points and dips by `sag` in the middle.
Shape hangingLine(Vec2 from, Vec2 to, double sag);

/// Stains and faded patches over `area`, for the details of a `cel`.
void weather(Canvas& canvas, const Bounds& area, double strength);

/// The joints of coursed blocks over `area`, each block a little lighter or darker than the next.
void masonry(Canvas& canvas, const Bounds& area, Vec2 block, double strength);

/// A weathered wall that darkens towards the ground, with `details` under the stains.
void wall(Canvas& canvas, const Shape& shape, Colour colour, const CelStyle& style, const Drawing& details = {});

/// The shading of an upright cylinder that fills `area`, for the details of a `cel`.
void roundness(Canvas& canvas, const Bounds& area, const CelStyle& style);

/// A cornice, sill or step, with the shadow that it throws on the wall below.
void ledge(Canvas& canvas, const Bounds& area, Colour colour, const CelStyle& style);

/// An opening set back into its wall, so that the wall shades its top and one side.
void recess(Canvas& canvas, const Shape& shape, const Paint& inside, const CelStyle& style,
            const Drawing& details = {});

/// A roof of straw in ragged courses. `ridge` and `eaves` are its half-widths at the top and the bottom.
void thatch(Canvas& canvas, Vec2 top, double height, double ridge, double eaves, Colour straw, const CelStyle& style);

void pole(Canvas& canvas, Vec2 foot, Vec2 top, double width, Colour colour, const CelStyle& style);
void clayPot(Canvas& canvas, Vec2 foot, double height, Colour clay, const CelStyle& style);

/// Pennants of the colours in turn along a line.
void bunting(Canvas& canvas, const Shape& line, int count, const std::vector<Colour>& colours);

/// A bowl of fire on three legs.
void brazier(Canvas& canvas, Vec2 foot, double height, const CelStyle& style);

} // namespace art
