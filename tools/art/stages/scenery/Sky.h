// What the stages have overhead: clouds, the sun and its rays, and birds.
#pragma once

#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Vapour.h"

namespace art {

/// A heaped cloud with a flat base, which keeps inside `area`.
void cumulus(Canvas& canvas, const Bounds& area, const VapourLook& look);

/// Long level streaks that thin out towards the edges of `area`. They fill about the share `cover` of its middle.
void streakClouds(Canvas& canvas, const Bounds& area, double cover, const VapourLook& look);

/// A disc in a wide glow of the colour `light`.
void sunDisc(Canvas& canvas, Vec2 centre, double radius, Colour light);

/// Soft shafts that fan out from `source` between two headings and fade away at `reach`.
void lightShafts(Canvas& canvas, Vec2 source, double fromHeading, double toHeading, double reach, Colour light);

void flock(Canvas& canvas, Dice& dice, const Bounds& area, int count, Colour colour);

/// Mixes a paint into what has been painted so far and leaves the rest clear: distance, mist and the hour's light.
void tinge(Canvas& canvas, const Paint& paint);

/// Paints things that stand together, and tinges only those.
void tinged(Canvas& canvas, const Paint& paint, const Drawing& drawing);

/// For a shape whose chance should follow from where it is.
std::uint32_t seedOf(Vec2 place);

} // namespace art
