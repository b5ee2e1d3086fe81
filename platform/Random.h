// The game's one source of chance. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed);

    /// A whole number from `low` to `high` inclusive.
    int between(int low, int high);

    /// One element of a list that is not empty, each with equal chance.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(1, static_cast<int>(std::size(list))) - 1);
    }

private:
    std::uint64_t next();

    std::uint64_t _mState;
};

} // namespace platform
