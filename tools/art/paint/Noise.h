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

/// Smooth noise from -1 to 1 with about one bump to a unit.
double noise(Vec2 point, std::uint32_t seed = 0);

/// Noise with finer and fainter copies laid over it, for ridges, clouds and grain. From -1 to 1.
double fractalNoise(Vec2 point, int octaves, std::uint32_t seed = 0);

} // namespace art
