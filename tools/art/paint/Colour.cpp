/*
 * Turns lists of colours into gradient stops, which wash and halo both get from evenly.
 */
#include "tools/art/paint/Colour.h"

#include <algorithm>

namespace art {

Stops evenly(const std::vector<Colour>& colours) {
    // Three colours land at 0, 0.5 and 1. The lower limit lets a single colour sit at 0 instead of
    // dividing zero by zero.
    const double steps = std::max(1.0, static_cast<double>(colours.size()) - 1);
    Stops stops;
    for (const Colour& colour : colours)
        stops.push_back({static_cast<double>(stops.size()) / steps, colour});
    return stops;
}

LinearGradient wash(double top, double bottom, const std::vector<Colour>& colours) {
    return {{0, top}, {0, bottom}, evenly(colours)};
}

RadialGradient halo(Vec2 centre, double radius, Colour colour) {
    std::vector<Colour> fading;
    for (const double strength : {1.0, 0.85, 0.55, 0.27, 0.09, 0.0})
        fading.push_back(colour.withAlpha(colour.a * strength));
    return {centre, radius, evenly(fading)};
}

} // namespace art
