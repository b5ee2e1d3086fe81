/*
 * Builds hard shading by flooding a colour on a layer and cutting a moved copy of the shape out of
 * it, all clipped to the shape itself. Soft light comes from a blurred fill instead.
 */
#include "tools/art/paint/Cel.h"

namespace art {
namespace {

/// The rim light's width as a share of the shadow's.
constexpr double RIM_DEPTH = 0.3;

/// Covers all of the current clip but `shape`.
void floodAround(Canvas& canvas, const Shape& shape, Colour colour) {
    // The layer confines the erasing to the flood; without it, the picture underneath would be cut
    // away too.
    canvas.layer(1, Blend::Over, [&] {
        canvas.flood(colour);
        canvas.erase(shape);
    });
}

} // namespace

void cel(Canvas& canvas, const Shape& shape, const Paint& paint, const CelStyle& style, const Drawing& details) {
    if (style.ink > 0)
        canvas.stroke(shape, style.inkColour, style.ink);
    canvas.clipped(shape, [&] {
        canvas.flood(paint);
        if (details)
            details();
        if (style.depth <= 0)
            return;
        // The copy moves towards the light and bares the far side. With the default style it moves
        // by (8, -6.4), so the shadow lies at the lower left; the rim's copy moves by (-2.4, 1.92)
        // and bares the upper right.
        floodAround(canvas, shape.moved(style.light * style.depth), SHADE.withAlpha(style.shadow));
        floodAround(canvas, shape.moved(style.light * (-RIM_DEPTH * style.depth)),
                    style.rimColour.withAlpha(style.rim));
    });
}

void crescent(Canvas& canvas, const Shape& shape, Vec2 offset, Colour colour) {
    canvas.clipped(shape, [&] { floodAround(canvas, shape.moved(offset), colour); });
}

void glow(Canvas& canvas, const Shape& shape, Colour colour, double radius) {
    const Bounds bounds = shape.bounds();
    // This is four times the blur's deviation and 3 more, so the clip keeps the layer small
    // without visibly cutting the glow.
    const double margin = 2 * radius + 3;
    canvas.clipped(box(bounds.xMin - margin, bounds.yMin - margin, bounds.xMax + margin, bounds.yMax + margin),
                   [&] { canvas.blurred(radius / 2, [&] { canvas.fill(shape, colour); }); });
}

void bead(Canvas& canvas, Vec2 centre, double radius, Colour colour) {
    canvas.fill(circle(centre, radius * 1.2 + 0.3), INK);
    canvas.fill(circle(centre, radius), shaded(colour, 0.4));
    canvas.fill(circle(centre + Vec2{0.14, -0.14} * radius, 0.8 * radius), colour);
    canvas.fill(circle(centre + Vec2{0.32, -0.36} * radius, 0.26 * radius), WHITE.withAlpha(0.7));
}

} // namespace art
