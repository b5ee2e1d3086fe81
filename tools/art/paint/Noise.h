// Chance that is the same on every build: a painter seeds its own dice, so the order of the jobs does not matter.
#pragma once

#include "tools/art/paint/Plane.h"

#include <cstdint>
#include <random>

namespace art {

/// C++ leaves open in which order a call's arguments are evaluated: roll twice only inside braces or in two statements.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _mEngine(seed) {}

    double between(double low, double high);
    /// From 0 to `count` - 1.
    int below(int count);
    bool chance(double probability) { return between(0, 1) < probability; }
    Vec2 within(const Bounds& area) { return {between(area.xMin, area.xMax), between(area.yMin, area.yMax)}; }

private:
    std::mt19937 _mEngine;
};

/// A scrambled number that belongs to a corner of the whole-numbered lattice.
constexpr std::uint32_t latticeHash(int x, int y, std::uint32_t seed) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                         (seed + 1) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    return hash ^ hash >> 16;
}

/// Smooth noise from -1 to 1 with about one bump to a unit.
double noise(Vec2 point, std::uint32_t seed = 0);

/// Noise with finer and fainter copies laid over it, for ridges, clouds and grain. From -1 to 1.
double fractalNoise(Vec2 point, int octaves, std::uint32_t seed = 0);

} // namespace art
