/*
 * Draws built things as layers of vector shapes, from the back to the front, so the order of the
 * calls decides what hides what. Solid parts go through `cel`, with the thickness of their shading
 * set by `withDepth`, while `weather`, `masonry` and `roundness` tint a whole rectangle and belong
 * in the details of a `cel`. Chance comes from dice seeded with a position, so a thing painted
 * again at the same spot looks the same.
 */
#include "tools/art/stages/scenery/Building.h"

#include "tools/art/paint/Fields.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"

namespace art {
namespace {

CelStyle withDepth(CelStyle style, double depth) {
    style.depth = depth;
    return style;
}

// Three nested fires, each 0.7 times the size of the one before, go from red to pale yellow over a
// soft halo. With a `size` of 100 the middle tongue is 85 to 110 high in red and about 42 to 54 in
// the palest colour. The outer tongues are shorter, and the middle one comes last to lie over
// them.
void flames(Canvas& canvas, Vec2 hearth, double size) {
    Dice dice(seedOf(hearth));
    canvas.fill(circle(hearth, 1.5 * size), halo(hearth - Vec2{0, size / 3}, 1.15 * size, rgb(0xffa030, 0.5)));
    double scale = 1;
    for (const Colour colour : {rgb(0xe8481c), rgb(0xffa024), rgb(0xfff0a0)}) {
        for (const double across : {-0.22, 0.22, -0.1, 0.12, 0.0}) {
            const double height = size * scale * (1 - 2 * std::abs(across)) * dice.between(0.85, 1.1);
            const Vec2 root = hearth + Vec2{across * size * scale, 0};
            const double sway = dice.between(-0.14, 0.14) * size;
            canvas.fill(ribbon({root, root + Vec2{sway, -height / 2}, root + Vec2{-sway / 2, -height}},
                               {0.24 * size * scale, 0.3 * size * scale, 0.14 * size * scale, 0}),
                        colour);
        }
        scale *= 0.7;
    }
}

} // namespace

Shape archway(Vec2 foot, double width, double height) {
    const double half = width / 2;
    Contour outline{{{-half, 0}}};
    outline.lineTo({-half, half - height});
    // A cubic curve gets three quarters of the way to control points at equal height, so these lie
    // above the crown by a third of `half`. For a width of 60 and a height of 100 the curve starts
    // at -70, the controls are at -110 and the top is exactly -100.
    outline.curveTo({-half, -half / 3 - height}, {half, -half / 3 - height}, {half, half - height});
    outline.lineTo({half, 0});
    return Shape{{outline}}.moved(foot);
}

Shape hangingLine(Vec2 from, Vec2 to, double sag) {
    Contour line{{from}, false};
    // A quadratic curve passes halfway between its chord and its control point, hence twice the
    // sag.
    line.quadraticTo(mix(from, to, 0.5) + Vec2{0, 2 * sag}, to);
    return {{line}};
}

// The sign of the noise chooses shade or sunlight and its size sets the alpha. The second term
// varies quickly across and slowly down, which draws it out into upright streaks. The noise is
// read at the canvas point, not relative to `area`, so the stains of adjoining areas meet without
// a seam.
void weather(Canvas& canvas, const Bounds& area, double strength) {
    shadeArea(canvas, area, [&](Vec2 point) {
        const double stain =
            terraced(swell({point.x / 46, point.y / 38}, 4, 31), 3) + 0.35 * swell({point.x / 7, point.y / 80}, 2, 37);
        return (stain < 0 ? SHADE : SUNLIGHT).withAlpha(strength * std::abs(stain));
    });
}

// Both sides of `block` must be above zero, or the loops never end. Blocks may overrun the area on
// the left, right and bottom, so the caller's outline has to cut them off.
void masonry(Canvas& canvas, const Bounds& area, Vec2 block, double strength) {
    Dice dice(seedOf({area.xMin, area.yMin}));
    for (double y = area.yMin; y < area.yMax; y += block.y) {
        // Each course starts up to one block to the left of the area, which keeps the upright
        // joints from lining up.
        for (double x = area.xMin - dice.between(0, block.x); x < area.xMax;) {
            const double right = x + block.x * dice.between(0.7, 1.3);
            const double tone = dice.between(-0.45, 0.45);
            canvas.fill(box(x, y, right, y + block.y),
                        (tone < 0 ? SHADE : SUNLIGHT).withAlpha(strength * std::abs(tone)));
            // Only the left and bottom joints are drawn; the neighbouring blocks supply the
            // others.
            canvas.stroke(polyline({{x, y}, {x, y + block.y}, {right, y + block.y}}), SHADE.withAlpha(strength),
                          std::min(1.1, block.y / 7));
            x = right;
        }
    }
}

void wall(Canvas& canvas, const Shape& shape, Colour colour, const CelStyle& style, const Drawing& details) {
    const Bounds area = shape.bounds();
    cel(canvas, shape, colour, style, [&] {
        // `details` is empty by default and must not be called then. Whatever it draws comes
        // before the stains and the darkening, so that windows and patterns age with the wall.
        if (details)
            details();
        weather(canvas, area, 0.11);
        canvas.flood(wash(area.center().y, area.yMax, {SHADE.withAlpha(0), SHADE.withAlpha(0.16)}));
    });
}

// Only the sign of `light.x` counts, and zero is taken as light from the left. On a column 100
// wide lit from the left, the brightest strip is 20 in from the left edge, the tint fades out at
// 45 and the shade is deepest at the right edge.
void roundness(Canvas& canvas, const Bounds& area, const CelStyle& style) {
    const bool litFromRight = style.light.x > 0;
    canvas.fill(box(area), LinearGradient{{litFromRight ? area.xMax : area.xMin, 0},
                                          {litFromRight ? area.xMin : area.xMax, 0},
                                          {{0, style.rimColour.withAlpha(0.1)},
                                           {0.2, style.rimColour.withAlpha(0.3)},
                                           {0.45, SHADE.withAlpha(0)},
                                           {0.7, SHADE.withAlpha(0.33)},
                                           {1, SHADE.withAlpha(0.4)}}});
}

void ledge(Canvas& canvas, const Bounds& area, Colour colour, const CelStyle& style) {
    const double drop = std::min(area.height(), 8.0);
    // The shadow falls below `area`, up to 8 deep, so the wall must be painted before its ledge.
    canvas.fill(box(area.xMin + 3, area.yMax, area.xMax - 3, area.yMax + drop), SHADE.withAlpha(0.22));
    cel(canvas, box(area), colour, withDepth(style, area.height() / 3.5));
}

void recess(Canvas& canvas, const Shape& shape, const Paint& inside, const CelStyle& style, const Drawing& details) {
    cel(canvas, shape, inside, withDepth(style, 0), details);
    const double depth = std::min(6.0, shape.bounds().width() / 6);
    // The shift points down and away from the light, which leaves the shade along the top and on
    // the side nearest the light. An opening 24 wide gets a shade 4 deep; from 36 on it stays at
    // 6.
    crescent(canvas, shape, {style.light.x > 0 ? -depth : depth, depth}, SHADE.withAlpha(0.4));
}

void thatch(Canvas& canvas, Vec2 top, double height, double ridge, double eaves, Colour straw, const CelStyle& style) {
    Dice dice(seedOf(top));
    // `across` runs from -1 to 1 and `down` from 0 at the ridge to 1 at the eaves. The square term
    // lifts the outer ends by 5 percent, so the courses bow downwards in the middle.
    const auto spot = [&](double across, double down) {
        return top + Vec2{across * mix(ridge, eaves, down), height * down * (1 - 0.05 * across * across)};
    };
    const Stops tones = evenly({shaded(straw, 0.62), shaded(straw, 0.25), straw, lit(straw, 0.55)});
    // A dark backing shows between the straws. It stops at 0.96 so that the loose tips make the
    // lower edge.
    canvas.fill(polygon({spot(-1, 0), spot(1, 0), spot(1, 0.96), spot(-1, 0.96)}), shaded(straw, 0.6));
    const int courses = std::max(3, static_cast<int>(height / 26));
    // The lowest course goes first and each higher one overlaps it, as on a real roof. A height of
    // 130 gives 5 courses, the lowest from 0.73 to 1, of which the part down to 0.8 lies under the
    // next.
    for (int course = courses; course > 0; --course) {
        const double bottom = static_cast<double>(course) / courses;
        const double start = std::max(0.0, bottom - 1.35 / courses);
        const int straws = static_cast<int>(mix(ridge, eaves, bottom) * 3.2);
        for (int i = 0; i < straws; ++i) {
            const double across = dice.between(-1, 1);
            const Vec2 stem = spot(across, start);
            const Vec2 tip = spot(across + dice.between(-0.02, 0.02), bottom) + Vec2{0, dice.between(-5, 5)};
            const double tone = 0.58 + 0.22 * across * style.light.x + dice.between(-0.16, 0.16);
            // Straws are darker at the stem than at the tip, so each course seems to come out of
            // the shade of the one above.
            canvas.fill(leaf(tip, stem, 3),
                        wash(stem.y, tip.y, {colourAt(tones, tone - 0.5), colourAt(tones, tone + 0.15)}));
        }
    }
    // The ridge roll comes last to cover the upper ends of the top straws.
    cel(canvas, roundedBox(top.x - ridge - 4, top.y - 5, top.x + ridge + 4, top.y + 7, 5), shaded(straw, 0.2), style);
}

void pole(Canvas& canvas, Vec2 foot, Vec2 top, double width, Colour colour, const CelStyle& style) {
    cel(canvas, ribbon({foot, top}, {width, 0.8 * width}), colour, withDepth(style, width / 3));
}

void clayPot(Canvas& canvas, Vec2 foot, double height, Colour clay, const CelStyle& style) {
    // The outline is drawn 50 high with its foot at the origin. Body and pattern share this
    // placement, so the bands stay in position at any height.
    const Placement placement{foot, 0, height / 50};
    const Shape body = path("M-9 0 C-30 -12 -28 -36 -9 -41 L-12 -50 L12 -50 L9 -41 C28 -36 30 -12 9 0 Z");
    groundPool(canvas, foot, {0.75 * height, 0.14 * height}, SHADE.withAlpha(0.5));
    cel(canvas, body.placed(placement), clay, withDepth(style, height / 6), [&] {
        canvas.placed(placement, [&] {
            canvas.stroke(zigzag({-26, -30, 26, -23}, 8), IVORY.withAlpha(0.6), 1.4);
            canvas.fill(box(-26, -34, 26, -32.5) + box(-26, -20.5, 26, -19) + box(-12, -47, 12, -45),
                        shaded(clay, 0.5));
        });
    });
}

// Each gap between knots holds one pennant, starting 14 percent in to leave a space. With level
// knots 100 apart it is 86 wide and hangs about 90 down. `colours` must not be empty, since its
// size is the divisor that picks the colour.
void bunting(Canvas& canvas, const Shape& line, int count, const std::vector<Colour>& colours) {
    canvas.stroke(line, INK.withAlpha(0.8), 1.2);
    const Points knots = line.spaced(count + 1);
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Vec2 from = mix(knots[i - 1], knots[i], 0.14);
        const Vec2 tip = mix(from, knots[i], 0.5) + Vec2{4 * noise(from), 1.05 * length(knots[i] - from)};
        const Colour colour = colours[i % colours.size()];
        canvas.fill(polygon({from, knots[i], tip}), wash(from.y, tip.y, {shaded(colour, 0.2), lit(colour, 0.15)}));
    }
}

// The fire starts 2 below the rim and the bowl is painted after it, so the bowl hides the roots of
// the flames. At a height of 80 the rim is 80 above the foot and the flames have a size of 48.
void brazier(Canvas& canvas, Vec2 foot, double height, const CelStyle& style) {
    const Colour bronze = rgb(0x6e4424);
    const Placement placement{foot, 0, height / 80};
    groundPool(canvas, foot + Vec2{0, 8}, {1.3 * height, 0.22 * height}, rgb(0xffa840, 0.35));
    flames(canvas, foot - Vec2{0, height - 2}, 0.6 * height);
    const Shape legs = ribbon({{-17, 0}, {-5, -34}, {-11, -68}}, {4}).withMirrorImage() + box(-2, -68, 2, 2);
    cel(canvas, (legs + box(-9, -37, 9, -32)).placed(placement), shaded(bronze, 0.3), withDepth(style, 1.5));
    cel(canvas, path("M-25 -80 L25 -80 Q20 -62 0 -62 Q-20 -62 -25 -80 Z").placed(placement), bronze, style);
}

} // namespace art
