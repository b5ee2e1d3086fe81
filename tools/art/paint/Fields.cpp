/*
 * Makes textures from noise that depends only on a point and a seed, and paints them by asking a
 * shader for the colour of each pixel. The noises hash the corners or cells of a lattice, and
 * octaveMean piles up finer copies of them. Shaders work in plain colours, which become
 * premultiplied pixels only when they are stored.
 */
#include "tools/art/paint/Fields.h"

#include "tools/art/paint/Noise.h"

namespace art {
namespace {

/// An alpha within this many levels of clear or solid cannot be told from it.
constexpr std::uint32_t UNSEEN_ALPHA = 4;

/// Two numbers from -1 to 1 that belong to a corner of the lattice.
Vec2 latticeVector(int x, int y, std::uint32_t seed) {
    const std::uint32_t hash = latticeHash(x, y, seed);
    // Each half of the hash gives one number: 0 becomes -1, 32768 becomes 0, and 65535 falls just
    // short of 1.
    return {(hash & 0xffff) / 32768.0 - 1, (hash >> 16) / 32768.0 - 1};
}

double slopeNoise(Vec2 point, std::uint32_t seed) {
    // Rounding down rather than towards zero keeps the cells even across the axes: -0.3 belongs to
    // cell -1.
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    const auto corner = [&](int cornerX, int cornerY) {
        const Vec2 slope = latticeVector(cornerX, cornerY, seed);
        // A ramp through zero at its own corner, rising along that corner's slope.
        return slope.x * (point.x - cornerX) + slope.y * (point.y - cornerY);
    };
    const double across = smoothStep(0, 1, point.x - x);
    return 2 * mix(mix(corner(x, y), corner(x + 1, y), across), mix(corner(x, y + 1), corner(x + 1, y + 1), across),
                   smoothStep(0, 1, point.y - y));
}

/// Calls `visit` with each of the nine scattered centres around `point`: its offset from there, its column and its row.
template <typename Visitor>
void visitCentres(Vec2 point, std::uint32_t seed, Visitor visit) {
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    // The scatter of 0.45 keeps every centre inside its own cell, between 0.05 and 0.95 of the way
    // across.
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            visit(Vec2{column + 0.5, row + 0.5} + latticeVector(column, row, seed) * 0.45 - point, column, row);
}

double dome(Vec2 point, std::uint32_t seed) {
    // Squared distances are capped at 1, so the result runs from 1 at a centre down to -0.6.
    // Centres beyond the nine are at least 1.05 away and could not change it.
    double nearest = 1;
    visitCentres(point, seed, [&](Vec2 offset, int, int) { nearest = std::min(nearest, dot(offset, offset)); });
    return 1 - 1.6 * nearest;
}

/// The weighted mean of ever finer copies of `layer`, each turned against the last so that no lattice shows.
template <typename Layer>
double octaveMean(Vec2 point, int octaves, std::uint32_t seed, double fading, Layer layer) {
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= fading) {
        sum += weight * layer(point, seed + octave);
        total += weight;
        // Turns the point by about 35 degrees and enlarges it about 2.08 times, which makes the
        // next layer that much finer.
        point = {1.7 * point.x - 1.2 * point.y, 1.2 * point.x + 1.7 * point.y};
    }
    // Dividing by the weights keeps the range the same for any number of octaves, of which there
    // must be at least one.
    return sum / total;
}

} // namespace

void shadeArea(Canvas& canvas, const Bounds& area, const Shader& shader) {
    // Starting on a whole unit keeps the patch in line with the canvas's pixels when nothing is
    // scaled. An area from 10.4 to 20.2 gets 11 pixels, from 10 to 21.
    const Vec2 corner{std::floor(area.xMin), std::floor(area.yMin)};
    Canvas patch(static_cast<int>(std::ceil(area.xMax - corner.x)), static_cast<int>(std::ceil(area.yMax - corner.y)));
    auto pixel = patch.pixels().begin();
    for (int y = 0, height = patch.height(), width = patch.width(); y < height; ++y)
        for (int x = 0; x < width; ++x)
            *pixel++ = premultiplied(shader(corner + Vec2{x + 0.5, y + 0.5}));
    cairo_surface_mark_dirty(cairo_get_target(patch.context()));
    canvas.draw(patch, corner);
}

void shadeCoarsely(Canvas& canvas, const Bounds& area, double grain, const Shader& shader) {
    canvas.placed({.scale = grain}, [&] {
        // The patch is shaded small and enlarged by the transform, while the shader still receives
        // full-size positions. A grain of 4 needs about a sixteenth of the calls.
        shadeArea(canvas, {area.xMin / grain, area.yMin / grain, area.xMax / grain, area.yMax / grain},
                  [&](Vec2 point) { return shader(point * grain); });
    });
}

void settleAlpha(Canvas& canvas) {
    for (std::uint32_t& pixel : canvas.pixels()) {
        // Up to 4 becomes clear and 251 or more becomes solid. Raising only the alpha is valid,
        // since premultiplied colours may not exceed it.
        if (pixel >> 24 <= UNSEEN_ALPHA)
            pixel = 0;
        else if (pixel >> 24 >= 255 - UNSEEN_ALPHA)
            pixel |= 0xff000000;
    }
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

std::uint32_t premultiplied(Colour colour) {
    const double alpha = 255 * std::clamp(colour.a, 0.0, 1.0);
    // Scaling by the unrounded alpha rounds only once: red at half opacity gives 0x80800000.
    const auto level = [&](double share) {
        return static_cast<std::uint32_t>(alpha * std::clamp(share, 0.0, 1.0) + 0.5);
    };
    return level(1) << 24 | level(colour.r) << 16 | level(colour.g) << 8 | level(colour.b);
}

Colour colourAt(const Stops& stops, double at) {
    // There must be at least one stop, in rising order. Positions outside the stops take the
    // nearest end's colour, and because `next` lies strictly beyond `at`, two stops at one place
    // never cause a division by zero.
    const auto next = std::ranges::find_if(stops, [&](const Stop& stop) { return stop.at > at; });
    if (next == stops.begin())
        return next->colour;
    const Stop& previous = *std::prev(next);
    if (next == stops.end())
        return previous.colour;
    return mix(previous.colour, next->colour, (at - previous.at) / (next->at - previous.at));
}

double terraced(double value, int steps) {
    const double scaled = value * steps;
    const double step = std::floor(scaled);
    // Flat treads with a short riser between them, blended with 30% of the plain value so that
    // treads still slope. With 4 steps, 0.3 scales to 1.2, drops to the tread at 0.25 and comes
    // out as 0.265.
    return mix(value, (step + smoothStep(0.38, 0.62, scaled - step)) / steps, 0.7);
}

double swell(Vec2 point, int octaves, std::uint32_t seed) {
    return 1.4 * octaveMean(point, octaves, seed, 0.5, slopeNoise);
}

double ridges(Vec2 point, int octaves, std::uint32_t seed) {
    return octaveMean(point, octaves, seed, 0.47, [](Vec2 at, std::uint32_t layerSeed) {
        // Crests run where the noise crosses zero, and squaring narrows them: noise of 0.5 leaves
        // only 0.25.
        const double crest = 1 - std::min(1.0, std::abs(slopeNoise(at, layerSeed)));
        return crest * crest;
    });
}

double billows(Vec2 point, int octaves, std::uint32_t seed) {
    return octaveMean(point, octaves, seed, 0.42, dome);
}

Facet facetAt(Vec2 point, std::uint32_t seed) {
    Facet facet;
    double nearest = 2;
    double second = 2;
    visitCentres(point, seed, [&](Vec2 offset, int column, int row) {
        const double distance = std::sqrt(dot(offset, offset));
        // Must come before `nearest` changes, so that a beaten nearest moves down to second.
        // Distances 0.9, 0.4 and 0.6 end as 0.4 and 0.6, a gap of 0.2.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            facet = {latticeVector(column, row, seed + 1), -offset};
        }
    });
    // Set last, because each new nearest centre replaces the whole facet. The gap shrinks to 0 on
    // the border between two cells.
    facet.gap = second - nearest;
    return facet;
}

} // namespace art
