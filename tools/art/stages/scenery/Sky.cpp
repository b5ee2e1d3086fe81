/*
 * Clouds are functions that give a value for each point, which `vapour` turns into paint: an
 * outline or cover sets the broad form and noise breaks it up. The sun, its shafts and the birds
 * are plain shapes and halos. `tinge` and `tinged` colour what has already been painted, and
 * `seedOf` ties chance to a place.
 */
#include "tools/art/stages/scenery/Sky.h"

#include "tools/art/paint/Cel.h"

namespace art {

void cumulus(Canvas& canvas, const Bounds& area, const VapourLook& look) {
    const std::uint32_t seed = seedOf({area.xMin, area.yMin});
    const double base = mix(area.yMin, area.yMax, 0.84);
    const double puffSize = 0.36 * area.height();
    vapour(canvas, area, look, [&](Vec2 point) {
        const double across = (point.x - area.center().x) / (area.width() / 2);
        // Above and below the base are measured on separate scales. In an area 100 high the cloud
        // has 84 units to rise but only 16 to sink, which flattens its underside.
        const double up = (base - point.y) / (point.y < base ? base - area.yMin : area.yMax - base);
        const double heap = 1 - mix(std::hypot(across, up), std::abs(across) + std::abs(up), up > 0 ? 0.45 : 0);
        if (heap <= 0)
            return heap - 0.3;
        const double puffs = billows({point.x / puffSize / 1.25, point.y / puffSize}, 4, seed);
        return heap - 0.08 + 0.5 * (puffs - 1);
    });
}

void streakClouds(Canvas& canvas, const Bounds& area, double cover, const VapourLook& look) {
    const std::uint32_t seed = seedOf({area.xMin, area.yMin});
    vapour(canvas, area, look, [&](Vec2 point) {
        const double inside = smoothStep(0, 0.35 * area.height(), std::min(point.y - area.yMin, area.yMax - point.y)) *
                              smoothStep(0, 200, std::min(point.x - area.xMin, area.xMax - point.x));
        // Streaks are about nine times as long as they are high and climb to the right by 3 units
        // in 100.
        const double streak = swell({point.x / 330, (point.y + 0.03 * point.x) / 36}, 4, seed);
        const double fleece = billows({point.x / 38, point.y / 13}, 2, seed) - 0.7;
        return streak + 0.3 * fleece + cover - 0.5 - 1.5 * (1 - inside);
    });
}

void sunDisc(Canvas& canvas, Vec2 centre, double radius, Colour light) {
    // From the widest and most coloured light to the nearly white disc, which must come last to
    // stay crisp.
    canvas.flood(halo(centre, 9 * radius, light.withAlpha(0.45)));
    canvas.flood(halo(centre, 3 * radius, mix(light, WHITE, 0.3).withAlpha(0.85)));
    glow(canvas, circle(centre, radius * 1.05), mix(light, WHITE, 0.7), radius / 4);
    canvas.fill(circle(centre, radius), mix(light, WHITE, 0.88));
}

void lightShafts(Canvas& canvas, Vec2 source, double fromHeading, double toHeading, double reach, Colour light) {
    Dice dice(seedOf(source));
    canvas.blurred(5, [&] {
        // Shafts start at least 8 degrees apart and are at most 7 wide, so they never overlap. The
        // last may reach past `toHeading`.
        for (double angle = fromHeading; angle < toHeading; angle += dice.between(8, 17)) {
            const double spread = dice.between(2, 7);
            canvas.fill(polygon({source, source + polar(reach, angle), source + polar(reach, angle + spread)}),
                        halo(source, reach * dice.between(0.75, 1), light));
        }
    });
}

void flock(Canvas& canvas, Dice& dice, const Bounds& area, int count, Colour colour) {
    for (int bird = 0; bird < count; ++bird) {
        const double lift = dice.between(-6, 2);
        // The wing starts at -1, beyond the middle, so that it joins its mirror image.
        const Shape wing = brushStroke({{-1, 1}, {4, lift / 2 - 2}, {10, lift}}, 2);
        canvas.fill((wing.withMirrorImage() + oval({0, 0.6}, 2, 1.2))
                        .placed({dice.within(area), dice.between(-15, 15), dice.between(0.5, 1)}),
                    colour);
    }
}

void tinge(Canvas& canvas, const Paint& paint) {
    // `Atop` keeps the coverage that is already there, so clear parts stay clear.
    canvas.layer(1, Blend::Atop, [&] { canvas.flood(paint); });
}

void tinged(Canvas& canvas, const Paint& paint, const Drawing& drawing) {
    // The layer of its own keeps the tint off whatever was painted before `drawing`.
    canvas.layer(1, Blend::Over, [&] {
        drawing();
        tinge(canvas, paint);
    });
}

std::uint32_t seedOf(Vec2 place) {
    // Fractions are cut off, so places within the same whole unit share a seed.
    return latticeHash(static_cast<int>(place.x), static_cast<int>(place.y), 0);
}

} // namespace art
