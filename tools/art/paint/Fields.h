// Painting from a formula instead of an outline: textures of nature, and the means to turn them into colour.
#pragma once

#include "tools/art/paint/Canvas.h"

#include <cstdint>
#include <functional>

namespace art {

using Field = std::function<double(Vec2)>;
using Shader = std::function<Colour(Vec2)>;

/// Paints `area` with one sample of `shader` to each unit of the current coordinates.
void shadeArea(Canvas& canvas, const Bounds& area, const Shader& shader);

/// The same with one sample to every `grain` units, for pictures that are painted small and shown enlarged.
void shadeCoarsely(Canvas& canvas, const Bounds& area, double grain, const Shader& shader);

/// Makes nearly clear pixels clear and nearly solid ones solid: the game skips or copies those, and blends the rest.
void settleAlpha(Canvas& canvas);

std::uint32_t premultiplied(Colour colour);

/// The colour at `at` along a gradient, whose end colours go on for ever.
Colour colourAt(const Stops& stops, double at);

/// Draws `value` towards the nearest multiple of 1 / `steps`, which turns a smooth shading into painted tones.
double terraced(double value, int steps);

/// Rolling noise without a grain in any direction, from about -1 to 1 with one bump to a unit.
double swell(Vec2 point, int octaves, std::uint32_t seed);

/// Sharp crests with valleys between them, from 0 to 1.
double ridges(Vec2 point, int octaves, std::uint32_t seed);

/// Domes upon domes with creases between them, from about 0 to 1: cloud, smoke and treetops.
double billows(Vec2 point, int octaves, std::uint32_t seed);

/// Where a point lies in a crazing of blocks about one unit across.
struct Facet {
    Vec2 tilt;       ///< The way that its block faces, each part from -1 to 1.
    Vec2 fromCentre; ///< Of the block.
    double gap = 0;  ///< About twice the distance to the nearest crack.
};

Facet facetAt(Vec2 point, std::uint32_t seed);

} // namespace art
