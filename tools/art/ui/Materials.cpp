/*
 * Builds the interface's surfaces by layering paint, mostly from wide and dark to narrow and
 * light, so the order of the strokes makes the relief. plaque joins woodGrain and brassRim, and
 * raisedText hands the shape from raisedLettering to raised. Gradients are stretched over the
 * bounds of the shape being painted, so a piece shows the full range of tones at any size.
 */
#include "tools/art/ui/Materials.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"

namespace art::ui {
namespace {

constexpr double GRAIN_SPACING = 3.2;
constexpr int EMBOLDENING_DIRECTIONS = 8;

// Unites the shape with eight copies shifted by `growth`, 45 degrees apart, which thickens it by
// about that much on all sides.
Shape emboldened(const Shape& shape, double growth) {
    Shape bold = shape;
    for (int i = 0; i < EMBOLDENING_DIRECTIONS; ++i)
        bold += shape.moved(polar(growth, 360.0 * i / EMBOLDENING_DIRECTIONS));
    return bold;
}

} // namespace

Bounds inset(const Canvas& canvas, double margin) {
    return {margin, margin, canvas.width() - margin, canvas.height() - margin};
}

// The corners run clockwise from the top left. `cut` must not exceed half the shorter side, or the
// edges cross; a cut of 17 on a width of 100 leaves a top edge from 17 to 83.
Shape chamferedBox(const Bounds& area, double cut) {
    const auto [left, top, right, bottom] = area;
    return polygon({{left + cut, top},
                    {right - cut, top},
                    {right, top + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {left + cut, bottom},
                    {left, bottom - cut},
                    {left, top + cut}});
}

LinearGradient brass(double top, double bottom) {
    return wash(top, bottom, {BRASS_LIGHT, rgb(0xf4c04a), rgb(0xc8841f), rgb(0xeab040), rgb(0xa5621a)});
}

void woodGrain(Canvas& canvas, const Bounds& area, Colour wood) {
    canvas.fill(box(area), wash(area.yMin, area.yMax, {mix(wood, rgb(0xe08a3c), 0.22), wood, shaded(wood, 0.4)}));
    // Seeded by the width, so a board gets the same tones and line widths each time it is painted.
    Dice dice(static_cast<std::uint32_t>(area.width()));
    // The lines overrun the area, by 8 above and below and 16 at the sides, so that their bends
    // leave no bare edge. A caller that needs a sharp outline must clip, as plaque does.
    for (double y = area.yMin - 8; y < area.yMax + 8; y += GRAIN_SPACING) {
        Points line;
        for (double x = area.xMin - 16; x < area.xMax + 16; x += 16)
            line.push_back({x, y + 9 * fractalNoise({x / 130, y / 26}, 2)});
        const Colour tone = dice.chance(0.7) ? INK.withAlpha(dice.between(0.06, 0.26)) : SUNLIGHT.withAlpha(0.08);
        canvas.stroke(curve(line), tone, dice.between(0.6, 1.7));
    }
}

// For a width of 6 the ink is 10 wide and shows 2 on either side. The gradient, 4.32 wide and
// raised by 0.72, reaches 2.88 above the edge, within the dark band's 3, so darker brass remains
// mostly below.
void brassRim(Canvas& canvas, const Shape& shape, double width) {
    const Bounds bounds = shape.bounds();
    canvas.stroke(shape, INK, width + 4);
    canvas.stroke(shape, BRASS_DARK, width);
    canvas.stroke(shape.moved({0, -0.12 * width}), brass(bounds.yMin, bounds.yMax), 0.72 * width);
    canvas.stroke(shape.moved({0, -0.26 * width}), BRASS_LIGHT.withAlpha(0.6), 0.2 * width);
}

void brassPiece(Canvas& canvas, const Shape& shape, double bevel) {
    const Bounds bounds = shape.bounds();
    cel(canvas, shape, brass(bounds.yMin, bounds.yMax),
        {.depth = bevel * 1.5, .ink = 2.4 * bevel, .light = {0.4, -1}, .rim = 0.9});
}

void plaque(Canvas& canvas, const Shape& shape, Colour wood, double rimWidth, const Drawing& carving) {
    canvas.clipped(shape, [&] {
        woodGrain(canvas, shape.bounds(), wood);
        if (carving)
            carving();
        // The rim's shadow is painted inside the clip, so it falls on the board alone, and after
        // the carving, so it darkens that too.
        canvas.blurred(0.6 * rimWidth, [&] {
            canvas.stroke(shape.moved({0, 0.4 * rimWidth}), INK.withAlpha(0.7), 2.4 * rimWidth);
        });
    });
    // Outside the clip, which would cut away the outer half of the rim.
    brassRim(canvas, shape, rimWidth);
}

void wovenStrip(Canvas& canvas, const Bounds& area) {
    const double height = area.height();
    const double selvedge = 0.16 * height;
    canvas.clipped(box(area), [&] {
        canvas.flood(INK);
        // The band runs one height too far to the right because the zigzag is shifted left by 0.65
        // of the height and must still reach the edge.
        const Bounds band{area.xMin, area.yMin + selvedge, area.xMax + height, area.yMax - selvedge};
        const double base = 1.3 * height;
        triangleBand(canvas, band, base, {GOLD, RED, IVORY, GREEN});
        canvas.stroke(zigzag(band, base).moved({-base / 2, 0}), INK, 0.1 * height);
        for (const double y : {area.yMin + selvedge / 2, area.yMax - selvedge / 2})
            canvas.stroke(polyline({{area.xMin, y}, {area.xMax, y}}), GOLD, 0.4 * selvedge);
        for (double x = area.xMin; x < area.xMax; x += 3)
            canvas.fill(box(x, area.yMin, x + 1, area.yMax), INK.withAlpha(0.16));
    });
}

Relief goldRelief() {
    return {{rgb(0xfffbe0), rgb(0xffdf6b), rgb(0xf7a823), rgb(0xe06a14)}, rgb(0x8a2c12)};
}

Relief ivoryRelief() {
    return {{WHITE, rgb(0xfff4d8), rgb(0xf0cf94)}, rgb(0x6b3018)};
}

void raised(Canvas& canvas, const Shape& shape, const Relief& relief, double depth, const Drawing& inlay) {
    const Bounds bounds = shape.bounds();
    // Three outlines, at the top, middle and bottom of the thickness, join into one ink line
    // around the whole block.
    for (const double drop : {0.0, depth / 2, depth})
        canvas.stroke(shape.moved({0, drop}), INK, 1.7 * depth);
    // Steps of 1 stack the side colour without gaps: a depth of 3 fills at 3, 2 and 1, and the
    // face then covers the top.
    for (double drop = depth; drop > 0; drop -= 1)
        canvas.fill(shape.moved({0, drop}), relief.side);
    canvas.fill(shape, wash(bounds.yMin, bounds.yMax, relief.face));
    if (inlay)
        canvas.clipped(shape, inlay);
    crescent(canvas, shape, Vec2{0.2, -0.36} * depth, relief.side.withAlpha(0.45));
    crescent(canvas, shape, Vec2{-0.16, 0.3} * depth, WHITE.withAlpha(0.7));
}

// Room is kept for the growth, the ink and the thickness: at depth 3 that is 3.75 on three sides
// and 6.75 below. The area must therefore exceed 2.5 depths in width and 3.5 in height. The size
// of 100 is provisional, as the text is fitted next; emboldening follows so that the growth is not
// scaled.
Shape raisedLettering(std::string_view text, const Bounds& area, double depth) {
    const double growth = 0.25 * depth;
    const double margin = depth + growth;
    const Bounds room{area.xMin + margin, area.yMin + margin, area.xMax - margin, area.yMax - margin - depth};
    return emboldened(fitted(lettering(text, 100, TRACKING), room), growth);
}

void raisedText(Canvas& canvas, std::string_view text, const Bounds& area, const Relief& relief, double depth) {
    raised(canvas, raisedLettering(text, area, depth), relief, depth);
}

void sparkle(Canvas& canvas, Vec2 centre, double radius, Colour colour) {
    canvas.fill(circle(centre, 0.8 * radius), halo(centre, 0.8 * radius, colour.withAlpha(0.6 * colour.a)));
    canvas.fill(star(centre, 4, radius, 0.17 * radius), colour);
}

// Wedges fill half of their pitch: 20 rays are 18 degrees apart and 9 wide, with gaps of 9.
void sunburst(Canvas& canvas, Vec2 centre, double radius, int rays, Colour colour) {
    Shape wedges;
    const double pitch = 360.0 / rays;
    for (int i = 0; i < rays; ++i)
        wedges +=
            polygon({centre, centre + polar(radius, (i - 0.25) * pitch), centre + polar(radius, (i + 0.25) * pitch)});
    canvas.fill(wedges, RadialGradient{centre, radius, evenly({colour, colour.withAlpha(0)})});
}

} // namespace art::ui
