/*
 * Random numbers and noise are both made from 32-bit integers divided by 2^32, which gives shares
 * from 0 up to but not including 1. The standard fixes the output of `std::mt19937` but not that
 * of its distributions, so the scaling is done here.
 */
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

constexpr double UINT32_RANGE = 4294967296.0;

double latticeValue(int x, int y, std::uint32_t seed) {
    return 2.0 * latticeHash(x, y, seed) / UINT32_RANGE - 1;
}

} // namespace

double Dice::between(double low, double high) {
    return mix(low, high, static_cast<double>(_mEngine()) / UINT32_RANGE);
}

int Dice::below(int count) {
    return static_cast<int>(between(0, count));
}

double noise(Vec2 point, std::uint32_t seed) {
    // Rounding down, not towards zero, keeps the share within 0 to 1 for negative points: -0.25
    // lies in cell -1 at 0.75.
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    const double across = smoothStep(0, 1, point.x - x);
    return mix(mix(latticeValue(x, y, seed), latticeValue(x + 1, y, seed), across),
               mix(latticeValue(x, y + 1, seed), latticeValue(x + 1, y + 1, seed), across),
               smoothStep(0, 1, point.y - y));
}

double fractalNoise(Vec2 point, int octaves, std::uint32_t seed) {
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
        sum += weight * noise(point * (1 / weight), seed + octave);
        total += weight;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the range of a single
    // one. `octaves` must be at least 1.
    return sum / total;
}

} // namespace art
