/*
 * Paints flames, sparks and splinters. For flames, the caller's fuel is drawn on a canvas of its
 * own, blurred, and read back as heat; each pixel then looks up the heat some way upstream, at a
 * distance varied by noise, and takes a colour from it. Sparks and splinters are layered shapes
 * drawn straight on the canvas.
 */
#include "tools/art/effects/Fire.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Fields.h"

namespace art {
namespace {

constexpr int HEAT_STEPS = 5;

} // namespace

// The first colour must stay transparent: blaze() also returns it where it looks for heat outside
// the frame.
Stops fireColours() {
    return {{0.05, rgb(0xc01818, 0)}, {0.2, rgb(0xd82410, 0.85)}, {0.4, rgb(0xff6414)},
            {0.6, rgb(0xffa820)},     {0.8, rgb(0xffe060)},       {1, rgb(0xfffce0)}};
}

void blaze(Canvas& canvas, const Blaze& look, const std::function<void(Canvas&)>& fuel) {
    const int width = canvas.width();
    const int height = canvas.height();
    const double reach = length(look.draught);
    cairo_matrix_t coordinates;
    // The fuel is painted under the caller's transformation, so that it lines up with the canvas,
    // but is read back by pixel.
    cairo_get_matrix(canvas.context(), &coordinates);
    Canvas heat(width, height);
    heat.blurred(reach / 9, [&] {
        cairo_set_matrix(heat.context(), &coordinates);
        fuel(heat);
    });

    const auto levels = heat.pixels();
    canvas.placed({}, [&] {
        cairo_identity_matrix(canvas.context());
        shadeArea(canvas, {0, 0, static_cast<double>(width), static_cast<double>(height)}, [&](Vec2 point) {
            const Vec2 stream = turned(point, -heading(look.draught));
            const double tongue = swell(Vec2{stream.x / 1.7, stream.y / 0.5} * (1 / reach) + look.flicker, 2, 1);
            const Vec2 source = point - look.draught * (0.25 + 0.5 * tongue);
            if (source.x < 0 || source.y < 0 || source.x >= width || source.y >= height)
                return look.colours.front().colour;
            // The top byte of a pixel is its opacity: 255 gives a heat of 1.
            const double level =
                (levels[static_cast<int>(source.y) * width + static_cast<int>(source.x)] >> 24) / 255.0;
            return colourAt(look.colours, terraced(level, HEAT_STEPS));
        });
    });
}

// Glow, trail and core lie one over the other, all sized from `size`; a core of 0.8 sits in a glow
// of 3.
void spark(Canvas& canvas, Vec2 place, Vec2 trail, double size, Colour colour) {
    canvas.fill(circle(place, 3 * size), halo(place, 3 * size, colour.withAlpha(0.6 * colour.a)));
    canvas.fill(ribbon({place, place + trail}, {1.6 * size, 0}), colour);
    canvas.fill(circle(place, 0.8 * size), mix(colour, WHITE.withAlpha(colour.a), 0.75));
}

void splinter(Canvas& canvas, const Placement& placement, Colour rock, Colour heat) {
    // The placement scales the chip's path, but the widths of glow and edge have to be scaled by
    // hand.
    const double size = placement.scale;
    const Shape chip = path("M-1.4 -0.1 L-0.3 -0.9 L0.7 -0.6 L1.2 0.5 L-0.2 0.7 Z").placed(placement);
    glow(canvas, chip, heat, 0.6 * size);
    cel(canvas, chip, rock, {.depth = 0, .ink = 3},
        [&] { canvas.fill(path("M-0.3 -0.9 L0.7 -0.6 L0.2 0 L-1.4 -0.1 Z").placed(placement), lit(rock, 0.22)); });
    crescent(canvas, chip, {0, -0.3 * size}, heat);
}

} // namespace art
