/*
 * Paints the ground and what lies on it, with depth suggested by growing sizes towards the bottom
 * of the canvas rather than by a true projection. `pave` hands its dice to `slab`, so one seed
 * fixes the whole pavement and an extra throw anywhere changes all the stones after it. `boulder`
 * only makes an outline and leaves the surface to `rock`, while `groundPool` and `castShadow` lay
 * soft and shaped tints on the finished ground.
 */
#include "tools/art/stages/scenery/Ground.h"

#include "tools/art/paint/Fields.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Sky.h"

namespace art {
namespace {

/// How far above the far edge of the ground its lines would meet.
constexpr double HORIZON_LIFT = 90;
/// The joints of paving fan out only gently, since the ground slides past without turning.
constexpr double PAVING_FAN = 1.0 / 650;

void slab(Canvas& canvas, Dice& dice, const Bounds& area, const Paving& paving) {
    // Points move away from the middle of the stage in proportion to their depth below
    // `paving.top`. One that is 650 to the right of the middle and 100 down moves 100 further
    // right; those on the top edge stay.
    const auto fanned = [&](Vec2 point) {
        return Vec2{point.x + (point.x - STAGE_LENGTH / 2) * (point.y - paving.top) * PAVING_FAN, point.y};
    };
    const double joint = 0.35 + area.height() / 28;
    const double corner = std::min(paving.wear * dice.between(1, 2.5), area.height() / 2.3);
    const Shape stone =
        roundedBox(area.xMin + 1.3 * joint, area.yMin + joint, area.xMax - 1.3 * joint, area.yMax - joint, corner)
            .mapped([&](Vec2 point) {
                return fanned(point) + Vec2{0, 0.5 * paving.wear * noise(point * 0.05)};
            });
    const Colour plain = colourAt(paving.tones, (area.center().y - paving.top) / (GROUND_BOTTOM - paving.top));
    const double tone = dice.between(-0.1, 0.08);
    const Colour colour = tone < 0 ? shaded(plain, -tone) : lit(plain, tone);
    // The lighter stone is painted first and the plain one slightly lower, which leaves a lit
    // sliver along the upper edge.
    canvas.fill(stone, lit(colour, 0.18));
    canvas.fill(stone.moved({0, 1.4 * joint}), colour);
    // The width test also keeps the range for the start of the crack at least 20 wide. Four steps
    // of a fifth of the height end the crack near the lower edge.
    if (area.width() > 60 && dice.chance(0.25)) {
        Points crack{{dice.between(area.xMin + 20, area.xMax - 20), area.yMin + joint}};
        for (int bend = 0; bend < 4; ++bend)
            crack.push_back(crack.back() + Vec2{dice.between(-12, 12), area.height() / 5});
        canvas.stroke(polyline(crack).mapped(fanned), shaded(colour, 0.28), 0.9);
    }
}

} // namespace

void earth(Canvas& canvas, const Bounds& area, const Stops& tones) {
    shadeArea(canvas, area, [&](Vec2 point) {
        // Equal steps down the canvas cover less and less distance, so patches look taller near
        // the viewer: the value is about 26.7 at the top and 13.3 at 90 below it. The lift keeps
        // the divisor above zero at the far edge.
        const double distance = 2400 / (point.y - area.yMin + HORIZON_LIFT);
        const double patch = terraced(swell({point.x / 170, distance / 2.2}, 5, 21), 3);
        const Colour colour = colourAt(tones, (point.y - area.yMin) / area.height());
        return patch < 0 ? shaded(colour, -0.17 * patch) : lit(colour, 0.17 * patch);
    });
}

// The whole ground is first filled with darkened tones, which remain visible as joints between the
// slabs. Both sides of `paving.slab` must be above zero, or the loops never end.
void pave(Canvas& canvas, const Paving& paving) {
    Dice dice(seedOf(paving.slab));
    Stops joints = paving.tones;
    for (Stop& stop : joints)
        stop.colour = shaded(stop.colour, 0.22);
    canvas.fill(box(0, paving.top, STAGE_LENGTH, GROUND_BOTTOM),
                LinearGradient{{0, paving.top}, {0, GROUND_BOTTOM}, joints});
    for (double y = paving.top; y < GROUND_BOTTOM;) {
        // Rows deepen faster than slabs widen. At 90 below the top `nearness` is 2, so a row is
        // about 2.46 times its first height and a slab about 1.41 times its first width, before
        // chance.
        const double nearness = 1 + (y - paving.top) / HORIZON_LIFT;
        const double height = paving.slab.y * std::pow(nearness, 1.3);
        // Rows start at or left of 0 and run past `STAGE_LENGTH`. The fan only pushes outwards
        // from the middle, so it opens no gap at the ends.
        for (double x = -dice.between(0, paving.slab.x); x < STAGE_LENGTH;) {
            const double width = paving.slab.x * std::sqrt(nearness) * dice.between(0.7, 1.3);
            slab(canvas, dice, {x, y, x + width, y + height}, paving);
            x += width;
        }
        y += height;
    }
}

void ripples(Canvas& canvas, const Bounds& area, int count, double longest, Colour colour) {
    Dice dice(seedOf({area.xMin, area.yMin}));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = dice.within(area);
        const double size = mix(0.5, 1, (place.y - area.yMin) / area.height());
        const double reach = longest * size * dice.between(0.15, 0.5);
        canvas.fill(oval(place, reach, size), colour.withAlpha(colour.a * dice.between(0.4, 1)));
    }
}

// Each pebble is a shadow shifted away from the light, a dark body and a lit patch shifted towards
// the light. Sizes run from 0.6 at the far edge to 5.85 at the near one.
void pebbles(Canvas& canvas, const Bounds& area, int count, Colour colour, Vec2 light) {
    Dice dice(seedOf({area.xMin, area.yMax}));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = dice.within(area);
        const double size = mix(1.5, 4.5, (place.y - area.yMin) / area.height()) * dice.between(0.4, 1.3);
        canvas.fill(oval(place + Vec2{-0.7 * light.x, 0.45} * size, 1.6 * size, 0.4 * size), SHADE.withAlpha(0.25));
        canvas.fill(oval(place, size, 0.62 * size), shaded(colour, 0.25));
        canvas.fill(oval(place + Vec2{0.2 * light.x, -0.2} * size, 0.7 * size, 0.38 * size), lit(colour, 0.2));
    }
}

void rock(Canvas& canvas, const Shape& outline, Vec2 block, Colour colour, const CelStyle& style) {
    const Stops tones = evenly({shaded(colour, 0.62), shaded(colour, 0.3), colour, mix(colour, style.rimColour, 0.42)});
    const Bounds area = outline.bounds();
    const Vec2 light = unit(style.light);
    cel(canvas, outline, colour, style, [&] {
        shadeArea(canvas, area, [&](Vec2 point) {
            // Noise bends the seams and the share of x added to y tilts the beds, so the blocks
            // don't form a plain grid.
            const Vec2 spot{point.x / block.x + 0.07 * swell(point * (2.5 / block.x), 2, 1),
                            (point.y + 0.12 * point.x) / block.y};
            const Facet slab = facetAt(spot, 3);
            const Facet chip = facetAt(spot * 2.7, 5);
            // The edges are given in falling order, so the bevel is full near a seam and gone
            // further inside the block. It brightens edges that face the light and darkens those
            // that face away.
            const double bevel =
                smoothStep(0.26, 0.2, slab.gap + 0.1 * chip.tilt.y) * dot(unit(slab.fromCentre), light);
            const Vec2 side{(point.x - area.center().x) / area.width(), (point.y - area.center().y) / area.height()};
            // Multiplying by `block.x` turns the gap into canvas units, so cracks keep about the
            // same width whatever the size of the blocks. The second factor breaks them off in
            // places.
            const double crack = smoothStep(1.6, 0.6, slab.gap * block.x) * smoothStep(-0.3, 0.2, swell(spot, 1, 7));
            return colourAt(tones, 0.56 + 0.13 * slab.tilt.x + 0.06 * chip.tilt.x + 0.19 * bevel +
                                       0.42 * dot(side, light) - 0.4 * crack);
        });
    });
}

void boulder(Canvas& canvas, Vec2 foot, Vec2 size, Colour colour, const CelStyle& style) {
    Dice dice(seedOf(foot));
    // Corners are fractions of `size` measured from the foot. The two on the ground get no random
    // shift, so the boulder sits flat; the others move by at most 0.06 across and 0.09 up or down.
    Points corners{foot - Vec2{0.46 * size.x, 0}};
    for (const Vec2 corner :
         Points{{-0.52, -0.3}, {-0.4, -0.74}, {-0.14, -1}, {0.2, -0.94}, {0.42, -0.66}, {0.52, -0.24}}) {
        const Vec2 spot = corner + dice.within({-0.06, -0.09, 0.06, 0.09});
        corners.push_back(foot + Vec2{spot.x * size.x, spot.y * size.y});
    }
    corners.push_back(foot + Vec2{0.47 * size.x, 0});
    rock(canvas, polygon(corners), Vec2{size.x, 0.5 * (size.x + size.y)} * 0.45, colour, style);
}

void groundPool(Canvas& canvas, Vec2 centre, Vec2 radii, Colour colour) {
    canvas.stretched(centre, radii, [&] { canvas.fill(circle({}, 1), halo({}, 1, colour)); });
}

// Mirrors the drawing downwards about `footY` and slants it. With `footY` at 560 and a fall of
// {0.5, 0.3}, a point at height 460 lands 50 to the right at 590, while points at 560 stay put.
// `fall.y` must not be zero, because cairo rejects a matrix that has no inverse.
void castShadow(Canvas& canvas, double footY, Vec2 fall, Colour colour, const Drawing& drawing) {
    canvas.clipped(box(0, footY - 2, STAGE_LENGTH, GROUND_BOTTOM), [&] {
        // The alpha applies to the finished layer, so overlapping parts of the drawing don't
        // darken the shadow twice. That is why the tint inside is opaque.
        canvas.layer(colour.a, Blend::Over, [&] {
            const cairo_matrix_t onGround{1, 0, -fall.x, -fall.y, fall.x * footY, (1 + fall.y) * footY};
            canvas.placed({}, [&] {
                cairo_transform(canvas.context(), &onGround);
                drawing();
            });
            tinge(canvas, colour.withAlpha(1));
        });
    });
}

} // namespace art
