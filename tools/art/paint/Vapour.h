// Cloud, smoke and blown sand: a body given by its density, which is lit from one side and shades itself.
#pragma once

#include "tools/art/paint/Fields.h"

namespace art {

struct VapourLook {
    Stops tones;          ///< From the deepest shade to the full light.
    Vec2 light = {0, -1}; ///< Towards the light.
    double reach = 40;    ///< How far the light soaks into the body.
    double relief = 14;   ///< How strongly the bulges of the density are modelled.
    double edge = 0.03;   ///< The density at which the body has become opaque.
};

/// The body is where `density` is above 0, and is at its thickest at about 1.
void vapour(Canvas& canvas, const Bounds& area, const VapourLook& look, const Field& density);

} // namespace art
