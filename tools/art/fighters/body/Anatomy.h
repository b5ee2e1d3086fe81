// The bare body: trunk, arms and legs with their muscles, hands and feet.
#pragma once

#include "tools/art/fighters/body/Skeleton.h"
#include "tools/art/paint/Cel.h"

namespace art::fighters {

/// The line between the parts of a figure. A heavier one goes round the whole.
inline constexpr double INNER_INK = 3;

struct Flesh {
    Colour colour;
    double definition = 1; ///< How clearly the muscles show, from 0 to 1.

    Colour shadow() const;
    Colour highlight() const;
};

/// The figures' one way of shading, for a part whose shadow reaches `depth` into it.
CelStyle solid(double depth, double ink = INNER_INK);

void paintTrunk(Canvas& canvas, const Trunk& trunk, const Flesh& flesh);
/// Without the hand.
void paintArm(Canvas& canvas, const Limb& arm, const Flesh& flesh);
void paintHand(Canvas& canvas, const Limb& arm, const Flesh& flesh);
void paintLeg(Canvas& canvas, const Limb& leg, const Flesh& flesh);

/// Carries a shape drawn about the ankle of a flat foot on to this one, bending it with the toes.
Shape onFoot(const Limb& leg, const Shape& shape);

} // namespace art::fighters
