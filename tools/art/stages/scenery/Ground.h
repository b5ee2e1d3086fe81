// What the fighters stand on and what lies about on it: earth, paving, water, stones and shadows.
#pragma once

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"

namespace art {

/// The ground is painted down to here, which a shaken screen still does not pass.
inline constexpr double GROUND_BOTTOM = 662;

/// Patchy ground that recedes towards the top of `area`, with `tones` from its far edge to its near one.
void earth(Canvas& canvas, const Bounds& area, const Stops& tones);

struct Paving {
    double top = 0;  ///< The y of its far edge.
    Vec2 slab;       ///< The size of the farthest stones.
    Stops tones;     ///< From the far edge to the near one.
    double wear = 1; ///< How far the stones' corners are worn away.
};

/// Courses of stones along the whole stage.
void pave(Canvas& canvas, const Paving& paving);

/// Short level strokes that grow towards the bottom of `area`: ripples, reflections and scuffs.
void ripples(Canvas& canvas, const Bounds& area, int count, double longest, Colour colour);

void pebbles(Canvas& canvas, const Bounds& area, int count, Colour colour, Vec2 light);

/// Stone that has split into blocks of about the size `block`.
void rock(Canvas& canvas, const Shape& outline, Vec2 block, Colour colour, const CelStyle& style);
void boulder(Canvas& canvas, Vec2 foot, Vec2 size, Colour colour, const CelStyle& style);

/// A soft oval of shade or of light on the ground.
void groundPool(Canvas& canvas, Vec2 centre, Vec2 radii, Colour colour);

/// The shadow of what `drawing` paints standing on the line `footY`. Each unit of its height falls `fall` away.
void castShadow(Canvas& canvas, double footY, Vec2 fall, Colour colour, const Drawing& drawing);

} // namespace art
