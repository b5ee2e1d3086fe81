// Mountains and dunes, modelled as a relief that is seen a little from above and lit from one side.
#pragma once

#include "tools/art/paint/Fields.h"

namespace art {

/// A spot on the surface of a terrain.
struct Slope {
    Vec2 place; ///< x as in the picture; y is the distance behind the terrain's front edge.
    double height = 0;
    double steepness = 0; ///< From 0 on the level to 1 on a sheer face.
    double light = 0;     ///< From 0 in shadow to 1 facing the sun.
};

struct Terrain {
    Bounds area;          ///< Of the picture. The front edge lies along its bottom.
    double depth = 200;   ///< From the front edge to the back.
    double tilt = 0.15;   ///< How far the picture rises for each unit of depth.
    Vec2 sun = {1, -0.5}; ///< Towards the sun.
    Field height;         ///< Of a place. Where it is below 0 there is no land.
    std::function<Colour(const Slope&)> colour;
};

void paintTerrain(Canvas& canvas, const Terrain& terrain);

/// The height at `x` of a skyline through `points`, which are given from left to right.
double profileAt(const Points& points, double x);

} // namespace art
