// A forked bolt with a white core in a coloured glow.
#pragma once

#include "tools/art/paint/Canvas.h"

#include <cstdint>

namespace art {

struct Bolt {
    Vec2 from;
    Vec2 to;
    double width = 3; ///< Of the core where it starts. It thins towards the end.
    Colour colour;
    std::uint32_t seed = 0;
    int forks = 5;
};

void lightningBolt(Canvas& canvas, const Bolt& bolt);

} // namespace art
