// Colours, gradients, and the few inks that all of the game's pictures share.
#pragma once

#include "tools/art/paint/Plane.h"

#include <variant>
#include <vector>

namespace art {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// From 0xRRGGBB.
constexpr Colour rgb(unsigned code, double alpha = 1) {
    return {(code >> 16 & 0xff) / 255.0, (code >> 8 & 0xff) / 255.0, (code & 0xff) / 255.0, alpha};
}

constexpr Colour mix(Colour from, Colour to, double share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

inline constexpr Colour INK = rgb(0x1c0f14);
inline constexpr Colour SHADE = rgb(0x2a1238);
inline constexpr Colour SUNLIGHT = rgb(0xffe2a8);
inline constexpr Colour GOLD = rgb(0xf2b322);
inline constexpr Colour RED = rgb(0xc8281e);
inline constexpr Colour GREEN = rgb(0x167a45);
inline constexpr Colour BLUE = rgb(0x1d4fa0);
inline constexpr Colour IVORY = rgb(0xf4ead2);
inline constexpr Colour WHITE = rgb(0xffffff);
inline constexpr Colour BLACK = rgb(0x000000);

/// Shadows lean to violet and lights to amber, so that nothing turns grey.
constexpr Colour shaded(Colour colour, double share) {
    return mix(colour, SHADE.withAlpha(colour.a), share);
}

constexpr Colour lit(Colour colour, double share) {
    return mix(colour, SUNLIGHT.withAlpha(colour.a), share);
}

struct Stop {
    double at = 0; ///< From 0 to 1 along the gradient.
    Colour colour;
};

using Stops = std::vector<Stop>;

/// The colours at even distances.
Stops evenly(const std::vector<Colour>& colours);

struct LinearGradient {
    Vec2 from;
    Vec2 to;
    Stops stops;
};

struct RadialGradient {
    Vec2 centre;
    double radius = 1;
    Stops stops;
};

using Paint = std::variant<Colour, LinearGradient, RadialGradient>;

/// The colours at even distances from the height `top` down to `bottom`.
LinearGradient wash(double top, double bottom, const std::vector<Colour>& colours);

/// A colour that fades softly to nothing at `radius`.
RadialGradient halo(Vec2 centre, double radius, Colour colour);

} // namespace art
