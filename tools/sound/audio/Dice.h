// Seeded chance that comes out the same with every standard library, as the standard distributions do not.
#pragma once

#include <random>

namespace sound {

class Dice {
public:
    explicit Dice(std::size_t seed) : _mEngine(static_cast<std::mt19937::result_type>(seed)) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(_mEngine()) / std::mt19937::max();
    }
    double within(double reach) { return between(-reach, reach); }

private:
    std::mt19937 _mEngine;
};

} // namespace sound
