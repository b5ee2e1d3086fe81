// Woven, dyed and beaded patterns. Each covers `area` and may run a little over it, so it is painted inside a clip
// (such as the details of a `cel`), and inside a placement when it should turn with a limb.
#pragma once

#include "tools/art/paint/Canvas.h"

#include <vector>

namespace art {

/// Blocks of gold, green and red with crossing bars.
void kente(Canvas& canvas, const Bounds& area, double cell);

/// Translucent bars in both directions over the cloth's own colour, as on a shuka.
void plaid(Canvas& canvas, const Bounds& area, double cell, Colour bar);

/// Rings, dots and hatching, as left pale by resist dyeing.
void adire(Canvas& canvas, const Bounds& area, double cell, Colour resist);

/// Level stripes of the colours in turn.
void stripes(Canvas& canvas, const Bounds& area, double thickness, const std::vector<Colour>& colours);

/// One row of interlocking triangles, as high as the area, in the colours in turn.
void triangleBand(Canvas& canvas, const Bounds& area, double base, const std::vector<Colour>& colours);

/// One row of diamonds, as high as the area, each with a smaller one of the next colour inside.
void diamondBand(Canvas& canvas, const Bounds& area, double pitch, const std::vector<Colour>& colours);

Shape diamond(Vec2 centre, double halfWidth, double halfHeight);

/// An open line that runs between the area's top and bottom, one tooth to a `pitch`.
Shape zigzag(const Bounds& area, double pitch);

} // namespace art
