/*
 * Maps SplitMix64 output onto a range by remainder; next moves the state on by a fixed step and
 * scrambles a copy of it.
 */
#include "platform/Random.h"

#include <stdexcept>

namespace platform {

Random::Random(std::uint64_t seed) : _mState(seed) {}

int Random::between(int low, int high) {
    if (high < low)
        throw std::invalid_argument("There is no number to pick from an empty range");
    // Widened before subtracting, since the full int range holds 2^32 numbers, more than an int
    // can count.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = _mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace platform
