// Trees, palms, bushes and grass. A plant takes its chance from where it stands, so no two are alike.
#pragma once

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"

namespace art {

/// The colours of a plant in the light of its stage.
struct Greenery {
    Stops leaves; ///< From the deepest shade to the full light.
    Colour bark;
    Vec2 light = {1, -1}; ///< Towards the light.
};

/// A pointed leaf or blade from `stem` to `tip`.
Shape leaf(Vec2 stem, Vec2 tip, double width);

/// An oval mass of leaves, each about `leafSize` long.
void foliage(Canvas& canvas, Vec2 centre, Vec2 radii, double leafSize, const Greenery& greenery);

/// A mound of foliage that sits on `foot`.
void bush(Canvas& canvas, Vec2 foot, Vec2 size, double leafSize, const Greenery& greenery);

struct Tree {
    Vec2 foot;
    Bounds crown;
    double girth = 20;
    int boughs = 12;
    Vec2 boughRadii = {50, 25}; ///< Of the foliage at the end of each bough.
    double leafSize = 8;
    double bareTrunk = 0.45; ///< The share of the way to the crown at which the trunk forks.
};

void paintTree(Canvas& canvas, const Tree& tree, const Greenery& greenery);

/// The flat-topped thorn tree of the plains, with a crown about one and a half times as wide as it is high.
void acacia(Canvas& canvas, Vec2 foot, double height, const Greenery& greenery);

void palm(Canvas& canvas, Vec2 foot, Vec2 top, double frondLength, const Greenery& greenery);
void fern(Canvas& canvas, Vec2 foot, double size, const Greenery& greenery);
void bananaPlant(Canvas& canvas, Vec2 foot, double height, const Greenery& greenery);

/// A fan of stiff pointed leaves, `spread` degrees to either side of upright: aloes and giant lobelias.
void rosette(Canvas& canvas, Vec2 centre, double size, double spread, const Greenery& greenery);

/// `count` tufts rooted in `area`, of which the nearest are about `height` high.
void grass(Canvas& canvas, const Bounds& area, int count, double height, const Stops& tones);

/// `count` small blossoms strewn over an oval.
void blossoms(Canvas& canvas, Vec2 centre, Vec2 radii, int count, Colour colour);

} // namespace art
