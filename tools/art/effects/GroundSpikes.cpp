// Kenya's spikes: shards of black glass with fire in their veins, and spears among them. They rise in front of
// everybody against a red sky, so the tall ones stand well apart.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"

namespace art {
namespace {

// The place where the sprite is set down, and the offset that paint takes away again, so wall can
// work in the coordinates of the screen. Both uses have to stay the same value, or the spikes
// shift.
constexpr Vec2 SPRITE_PLACE{-100, 350};
/// The stretch of the screen that is painted, and the line from which the spikes grow.
constexpr double LEFT = -100;
constexpr double RIGHT = 1090;
constexpr double ROOTS = 684;
constexpr Colour OBSIDIAN = rgb(0x221428);
constexpr Colour LAVA = rgb(0xff7a1c);

// A crooked line that climbs from the foot. Its sideways swing shrinks by 1 - share, as the shard
// narrows: at half height a shard 100 wide lets it stray 10 units to either side.
void vein(Canvas& canvas, Dice& dice, double width, double height) {
    Points course{{dice.between(-0.2, 0.2) * width, 0}};
    for (double share = 0.07; share < 0.66; share += dice.between(0.04, 0.1))
        course.push_back({(1 - share) * width * dice.between(-0.2, 0.2), -share * height});
    // The colour is gone by 0.66 of the height, the limit of the loop above, so the vein dies away
    // without a visible end. In a shard 300 high it is full up to 60 and clear at 198.
    const LinearGradient cooling = wash(-0.66 * height, -0.2 * height, {LAVA.withAlpha(0), LAVA});
    canvas.blurred(4, [&] { canvas.stroke(polyline(course), cooling, 9); });
    canvas.stroke(polyline(course), wash(-0.62 * height, -0.2 * height, {LAVA.withAlpha(0), rgb(0xffe890)}), 3);
}

void shard(Canvas& canvas, Dice& dice, const Placement& placement, double width, double height) {
    // Takes shares of the width and the height and roughens them. Neighbours along one side are at
    // least 0.1 of the height apart, twice the largest jitter, so they can't change places and
    // fold the outline. The braces also fix the order of the two throws, which the parentheses of
    // a call would leave open.
    const auto edge = [&](double across, double up) {
        return Vec2{(across + dice.between(-0.03, 0.03)) * width, -(up + dice.between(-0.05, 0.05)) * height};
    };
    const Vec2 tip{0, -height};
    // Left runs from the foot upwards and right from the top downwards, so that left, tip and
    // right joined make one closed round. The two feet skip the jitter, which keeps the base
    // exactly as wide as asked.
    const Points left{{-width / 2, 0}, edge(-0.43, 0.36), edge(-0.27, 0.46), edge(-0.2, 0.72)};
    const Points right{edge(0.24, 0.64), edge(0.33, 0.36), edge(0.47, 0.24), {width / 2, 0}};
    const Points ridge{edge(0.04, 0.58), edge(-0.06, 0.3), {0.08 * width, 0}};
    const Shape outline = polygon({left[0], left[1], left[2], left[3], tip, right[0], right[1], right[2], right[3]});
    canvas.placed(placement, [&] {
        glow(canvas, outline, LAVA.withAlpha(0.8), 9);
        cel(canvas, outline, OBSIDIAN, {.depth = 0, .ink = 4}, [&] {
            // The lit side goes down the right edge and back up the ridge, hence the ridge in
            // reverse. What lies left of the ridge keeps the dark ground colour.
            canvas.fill(polygon({tip, right[0], right[1], right[2], right[3], ridge[2], ridge[1], ridge[0]}),
                        wash(-height, 0, {rgb(0xa84c58), rgb(0x502840)}));
            canvas.fill(polygon({tip, right[0], ridge[0]}) + polygon({right[1], right[2], ridge[1]}),
                        rgb(0xffa070, 0.3));
            canvas.fill(polygon({left[3], ridge[0], left[2]}) + polygon({left[1], ridge[1], left[0]}),
                        rgb(0x644078, 0.35));
            canvas.stroke(polyline({tip, ridge[0], ridge[1]}), rgb(0xffc8a0, 0.6), 2);
            // Measured in units and not in shares of the height, so the glow at the foot is
            // equally tall on all shards. One that is only 80 high is still tinted at its tip, a
            // little over halfway through the wash.
            canvas.flood(wash(-150, -20, {LAVA.withAlpha(0), rgb(0xf04010, 0.4)}));
            vein(canvas, dice, width, height);
        });
        crescent(canvas, outline, {-4, 1}, rgb(0xffc060));
    });
}

void spear(Canvas& canvas, const Placement& placement, double height) {
    // The blade is always 150 long and only the shaft grows: at a height of 500 the neck lies at
    // -350. The height has to exceed 192, or the collar, 42 long, would reach below the ground.
    const double neck = 150 - height;
    const Shape blade =
        path("M0 -150 Q24 -60 19 -34 Q14 -12 5 0 L-5 0 Q-14 -12 -19 -34 Q-24 -60 0 -150 Z").moved({0, neck});
    canvas.placed(placement, [&] {
        cel(canvas, box(-5, neck, 5, 0), rgb(0x44201c), {.depth = 3, .ink = 4, .rimColour = LAVA});
        glow(canvas, blade, rgb(0xffd080), 14);
        cel(canvas, blade, wash(-height, neck, {WHITE, rgb(0xffb860)}), {.depth = 0, .ink = 4},
            [&] { canvas.fill(box(-30, -height, 0, neck), rgb(0x802838, 0.6)); });
        // Painted last, since it covers the joint between shaft and blade.
        cel(canvas, roundedBox(-8, neck, 8, neck + 42, 4), RED, {.depth = 3, .ink = 4}, [&] {
            stripes(canvas, {-8, neck, 8, neck + 42}, 6, {RED, IVORY, BLUE, IVORY});
        });
    });
}

/// Everything leans away from the middle of the screen.
Placement rooted(double x, double tilt) {
    // One degree for every 42 units from the middle: 210 units to the right give 5 degrees, as
    // many to the left give -5, before the tilt is added.
    return {{x, ROOTS - 8}, (x - zorvane::W / 2) / 42 + tilt};
}

void wall(Canvas& canvas) {
    // All random values below come from this one sequence. One throw more or less, even inside a
    // shard, changes everything that is painted after it.
    Dice dice(4);
    // Painted from back to front: spears, tall shards, fire, the low row, then splinters and
    // sparks. The Points here are pairs of a position across and a height, not places.
    for (const auto& [x, height] : Points{{165, 500}, {330, 560}, {690, 580}, {850, 490}})
        spear(canvas, rooted(x, dice.between(-4, 4)), height);
    for (const auto& [x, height] :
         Points{{95, 560}, {255, 430}, {400, 330}, {625, 350}, {770, 470}, {905, 590}, {1000, 340}, {20, 300}}) {
        // A companion of half the height that leans 11 degrees further to the left. It comes first
        // so that the tall shard overlaps it.
        shard(canvas, dice, rooted(x - 30, -11), 62, 0.5 * height);
        shard(canvas, dice, rooted(x, dice.between(-3, 3)), 50 + height / 9, height);
    }
    blaze(canvas, {fireColours(), {-22, 0}}, [](Canvas& fuel) {
        fuel.fill(box(LEFT, 520, RIGHT, 660), wash(520, 625, {WHITE.withAlpha(0), WHITE}));
    });
    // The steps are at most 58 and the shards at least 60 wide, so neighbouring feet overlap and
    // close the row. These don't use rooted and tilt at random to either side.
    for (double x = LEFT + 30; x < RIGHT; x += dice.between(34, 58)) {
        const Vec2 size{dice.between(60, 90), dice.between(80, 175)};
        shard(canvas, dice, {{x, ROOTS - 12}, dice.between(-14, 14)}, size.x, size.y);
    }
    for (int i = 0; i < 22; ++i)
        splinter(canvas, {dice.within({0, 110, RIGHT, 500}), dice.between(0, 360), dice.between(5, 14)}, OBSIDIAN,
                 LAVA);
    for (int i = 0; i < 70; ++i) {
        const Vec2 place = dice.within({LEFT, 70, RIGHT, 560});
        // The streak points down and back towards the middle, against the flight: 300 units to the
        // right of the middle it is (-5, 22).
        spark(canvas, place, {(zorvane::W / 2 - place.x) / 60, 22}, dice.between(1.4, 3), rgb(0xffc040));
    }
}

void paint(Canvas& canvas, int) {
    canvas.placed({-SPRITE_PLACE}, [&] { wall(canvas); });
}

} // namespace

Effect groundSpikes() {
    return {"spikes", &zorvane::GROUND_SPIKES_EFFECT, {0.5, 1}, alwaysAt({SPRITE_PLACE, 90, 2}), 1, paint};
}

} // namespace art
