/*
 * Paints the menu's dusk landscape from back to front: sky, hills, ground, plants and finally a
 * carved post at either side. paintMenuBackdrop first sets a stretch that undoes the menus'
 * scaling, and everything after it uses screen coordinates. The afterglow ties the scene together,
 * as the light, the dip in the hills and the glow on the ground are all placed by it. Fixed seeds
 * make the picture come out the same each time.
 */
#include "tools/art/ui/MenuBackdrop.h"

#include "code/sheets/World.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/ui/Emblems.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

/// How the menus place the picture. It is painted in the coordinates of the screen, so that nothing looks squeezed.
constexpr Vec2 SHOWN_AT{-100, -20};
constexpr Vec2 SHOWN_SCALE{0.98, 0.94};
// Starts 2 beyond the corner at SHOWN_AT, so the paint reaches past the picture's top and left
// edges.
constexpr Bounds AREA{-102, -22, 1078, 734};

constexpr Vec2 AFTERGLOW{zorvane::W / 2, 470};
constexpr double GROUND_TOP = 498;
constexpr Colour EMBER = rgb(0xff9a44);

void sky(Canvas& canvas) {
    canvas.flood(
        wash(-20, 480, {rgb(0x0c1238), rgb(0x16245c), rgb(0x2c3474), rgb(0x66397c), rgb(0xc0506a), rgb(0xff9a50)}));
    // The draws form one sequence, so an added or removed draw changes all the stars after it.
    Dice dice(21);
    for (int i = 0; i < 320; ++i) {
        const Vec2 place = dice.within({AREA.xMin, AREA.yMin, AREA.xMax, 330});
        // Stars are at full strength down to y 80 and fade to nothing at 330, where the sky grows
        // bright.
        const Colour light = IVORY.withAlpha(dice.between(0.3, 1) * smoothStep(330, 80, place.y));
        // One star in forty is a glint, which makes 8 of the 320.
        if (i % 40 == 0)
            sparkle(canvas, place, 6, light);
        else
            canvas.fill(circle(place, dice.between(0.5, 1.2)), light);
    }
    lightShafts(canvas, AFTERGLOW, 182, 358, 640, EMBER.withAlpha(0.14));
    // The stretch turns the round halo into a wide one, reaching 442 sideways and 170 up and down.
    canvas.stretched(AFTERGLOW, {2.6, 1}, [&] { canvas.flood(halo({}, 170, rgb(0xffd070, 0.8))); });
    streakClouds(canvas, {-320, 220, 1300, 410}, 0.44,
                 {.tones = evenly({rgb(0x35286a), rgb(0x6a3478), rgb(0xc8526c), rgb(0xffa060)}),
                  .light = {0, 1},
                  .reach = 14,
                  .relief = 3,
                  .edge = 0.14});
}

/// A range of flat-topped hills that dips towards the middle of the screen.
Shape mesas(double foot, double height, std::uint32_t seed) {
    // The two bottom corners come first, right then left, so the skyline can follow from left to
    // right and close the outline.
    Points skyline{{AREA.xMax, AREA.yMax}, {AREA.xMin, AREA.yMax}};
    for (double x = AREA.xMin; x <= AREA.xMax + 4; x += 4) {
        // Noise beyond 0.25 either way is levelled off, which gives the flat tops and flat
        // valleys.
        const double rise = smoothStep(-0.25, 0.25, fractalNoise({x / 150, 0}, 3, seed));
        // Hills have a fifth of their height within 60 of the middle and all of it from 460
        // outwards. With foot 466 and height 104, a full rise tops out near y 362 at the sides but
        // 445 in the middle.
        const double outwards = 0.2 + 0.8 * smoothStep(60, 460, std::abs(x - AFTERGLOW.x));
        skyline.push_back(
            {x, foot - height * outwards * (0.35 + 0.65 * rise) + 3 * fractalNoise({x / 14, 5}, 2, seed)});
    }
    return polygon(skyline);
}

Greenery dusk(Colour shade) {
    return {evenly({shade, shade, mix(shade, EMBER, 0.06), mix(shade, EMBER, 0.16), mix(shade, EMBER, 0.45)}),
            shade,
            {0, 1}};
}

void land(Canvas& canvas) {
    canvas.fill(mesas(466, 104, 3), wash(360, 470, {rgb(0x6c3a78), rgb(0xd8686a)}));
    canvas.fill(mesas(484, 62, 9), wash(410, 490, {rgb(0x47285e), rgb(0x963f5c)}));
    Dice dice(6);
    for (double x = AREA.xMin; x < AREA.xMax; x += dice.between(50, 130))
        acacia(canvas, {x, 492}, dice.between(22, 46), dusk(rgb(0x46204a)));
    // The earth starts at y 490 and so covers the feet of the distant trees, which stand at 492.
    // The near trees must come after it.
    earth(canvas, {AREA.xMin, GROUND_TOP - 8, AREA.xMax, AREA.yMax},
          evenly({rgb(0x7c3448), rgb(0x58263e), rgb(0x341830), rgb(0x1c0f22)}));
    groundPool(canvas, {AFTERGLOW.x, 520}, {420, 46}, EMBER.withAlpha(0.3));

    const Greenery near = dusk(rgb(0x1a1028));
    acacia(canvas, {40, 524}, 270, near);
    acacia(canvas, {930, 516}, 205, near);
    const Stops blades = evenly({rgb(0x160c20), rgb(0x2c1630), rgb(0x5c2a3c), rgb(0xa8503c)});
    grass(canvas, {AREA.xMin, GROUND_TOP + 8, AREA.xMax, 530}, 520, 30, blades);
    pebbles(canvas, {AREA.xMin, 545, AREA.xMax, 630}, 60, rgb(0x58263e), {0, -1});
    grass(canvas, {AREA.xMin, 636, AREA.xMax, 664}, 130, 44, evenly({rgb(0x0e0816), rgb(0x1c0f22), rgb(0x3c1c30)}));
}

/// Stands in the strip that only wide displays show, with its inner edge at x 0 and its outer one at x -100.
void post(Canvas& canvas) {
    const Bounds trunk{-104, AREA.yMin, -34, AREA.yMax};
    canvas.fill(box(trunk.xMax, trunk.yMin, 10, trunk.yMax),
                LinearGradient{{trunk.xMax, 0}, {10, 0}, evenly({INK.withAlpha(0.55), INK.withAlpha(0)})});
    // Turned a quarter so that the level grain and cloth run up the post. Here x is the height on
    // the screen, and y counts leftwards from the trunk's inner edge.
    canvas.placed({{trunk.xMax, 0}, 90}, [&] {
        woodGrain(canvas, {trunk.yMin, 0, trunk.yMax, trunk.width()}, shaded(MAHOGANY, 0.3));
        for (const double drop : {0.0, 9.0, 18.0}) {
            const Shape groove = zigzag({trunk.yMin, 24 + drop, trunk.yMax, 38 + drop}, 32);
            // The warm copy goes first, slightly offset, so that it shows as a lit lip beside the
            // dark cut.
            canvas.stroke(groove.moved({1, 2}), EMBER.withAlpha(0.35), 3);
            canvas.stroke(groove, INK.withAlpha(0.8), 3);
        }
        wovenStrip(canvas, {trunk.yMin, 0, trunk.yMax, 17});
    });
    brassPiece(canvas, box(trunk.xMax, trunk.yMin, trunk.xMax + 5, trunk.yMax), 1.4);
    for (const double y : {107.0, 320.0, 533.0}) {
        brassPiece(canvas, circle({-72, y}, 18), 1.8);
        // At 0.66 the shell is about 26 high and fits the brass disc, which is 36 across.
        canvas.placed({{-72, y}, 0, 0.66}, [&] { cowrie(canvas); });
    }
}

} // namespace

void paintMenuBackdrop(Canvas& canvas) {
    const Vec2 scale{1 / SHOWN_SCALE.x, 1 / SHOWN_SCALE.y};
    // The inverse of the menus' placement: screen x -100 lands on canvas x 0, and screen x 0 on
    // about 102. If the menus place the picture differently, SHOWN_AT and SHOWN_SCALE must follow.
    canvas.stretched({-SHOWN_AT.x * scale.x, -SHOWN_AT.y * scale.y}, scale, [&] {
        sky(canvas);
        land(canvas);
        post(canvas);
        canvas.placed({.origin = {zorvane::W, 0}, .mirrored = true}, [&] { post(canvas); });
    });
}

} // namespace art::ui
