// Lagos at night: the National Theatre and the skyline across the lagoon, seen from a market street on the waterfront.
// The game shows this stage at half its brightness, so every colour here is twice as bright as it is meant to look.
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"

namespace art {
namespace {

// Paints the stage as three pieces, sky, theatre and waterfront, which nigeriaPainting pairs with
// their names. Inside each piece the farthest things are painted first, since later paint covers
// earlier paint, so the order of calls is also the order of depth. Scattered details draw on Dice
// seeded from constants or positions, and one Dice may serve a whole run of shapes, so an extra
// draw in the middle changes what comes after it. Lights go through lamp, and solid objects mostly
// share one cel style.
constexpr Vec2 MOON{830, 96};
// The waterline of the far bank. Towers stand on it, the sky's wash ends at it and the lagoon
// begins at it. Y grows downwards, so heights are subtracted from it.
constexpr double FAR_SHORE = 412;
constexpr Colour CITY_GLOW = rgb(0xe870c0);
constexpr Colour LAMPLIGHT = rgb(0xffc858);
constexpr Colour NEON_PINK = rgb(0xff48b8);
constexpr Colour NEON_BLUE = rgb(0x40f0ff);
constexpr Colour NEON_GREEN = rgb(0x48ff90);
constexpr Colour BUS_YELLOW = rgb(0xffc414);
constexpr Colour IRON = rgb(0x282850);
constexpr CelStyle STYLE{
    .depth = 5, .ink = 2.2, .light = {0.8, -1}, .shadow = 0.35, .rim = 0.5, .inkColour = rgb(0x14102c)};

// Four leaf tones from dark to light, then the bark colour. The palms and bushes of both the
// theatre and the waterfront use it.
const Greenery MOONLIT{evenly({rgb(0x0c1838), rgb(0x144860), rgb(0x28907c), rgb(0x98f0b0)}), rgb(0x584068), {0.6, -1}};

// The halo reaches six times the radius, so a lamp of radius 5 lights a disc of radius 30. It is
// laid first, so that the small whitened core stays crisp on top of it.
void lamp(Canvas& canvas, Vec2 centre, double radius, Colour colour) {
    canvas.fill(circle(centre, 6 * radius), halo(centre, 6 * radius, colour.withAlpha(0.5)));
    canvas.fill(circle(centre, radius), mix(colour, WHITE, 0.55));
}

void nightSky(Canvas& canvas) {
    canvas.flood(wash(-40, FAR_SHORE, {rgb(0x141c78), rgb(0x2c3cbc), rgb(0x6c58f0), rgb(0xe070f0), rgb(0xffb090)}));
    Dice dice(1);
    // Every twentieth star, 16 of the 320, is a larger pointed one and the others are dots. They
    // fade towards the horizon: alpha is 0.5 at y 130 and about 0.04 at y 250, the lowest place
    // drawn, so it never reaches zero.
    for (int i = 0; i < 320; ++i) {
        const Vec2 place = dice.within({VISTA_LEFT, -20, VISTA_RIGHT, 250});
        canvas.fill(i % 20 ? circle(place, dice.between(0.5, 1.2)) : star(place, 4, 5, 1.1),
                    WHITE.withAlpha(1 - place.y / 260));
    }
    canvas.flood(halo(MOON, 170, rgb(0x4070ff, 0.35)));
    // The full disc in dark blue hides the stars behind the unlit part of the moon. The blurred
    // crescent then gives a glow, and the sharp one on top gives the edge.
    canvas.fill(circle(MOON, 40), rgb(0x3040b0));
    canvas.blurred(7, [&] { crescent(canvas, circle(MOON, 42), {-15, -11}, rgb(0xa0d0ff)); });
    crescent(canvas, circle(MOON, 40), {-13, -10}, WHITE);
    // The band from 90 to 260 crosses the lower part of the moon, so it must come after it for the
    // clouds to drift in front.
    streakClouds(canvas, {VISTA_LEFT - 200, 90, VISTA_RIGHT + 200, 260}, 0.42,
                 {.tones = evenly({rgb(0x34309c), rgb(0x5048bc), rgb(0x8c80e8), rgb(0xd0c8ff)}),
                  .light = {0.3, -1},
                  .reach = 14,
                  .relief = 3,
                  .edge = 0.16});
}

void tower(Canvas& canvas, Dice& dice, const Bounds& area, Colour colour, double litShare) {
    const double middle = area.center().x;
    Shape outline = box(area);
    // The second chance is taken only when the first fails, so half the towers get a narrower top
    // storey, a fifth a slanting roof, and the remaining three tenths stay flat.
    if (dice.chance(0.5))
        outline += box(area.xMin + 6, area.yMin - 9, area.xMax - 6, area.yMax);
    else if (dice.chance(0.4))
        outline += polygon({{area.xMin, area.yMin + 1}, {area.xMax, area.yMin - 18}, {area.xMax, area.yMin + 1}});
    // Only tall towers carry a mast with a red light at its tip. The mast joins the outline, which
    // is filled below, so it is painted over its own lamp.
    if (area.height() > 170) {
        outline += polygon({{middle - 3, area.yMin}, {middle, area.yMin - 52}, {middle + 3, area.yMin}});
        lamp(canvas, {middle, area.yMin - 52}, 1.8, rgb(0xff3030));
    }
    // The wash ends 90 below the tower's foot, so the foot doesn't reach the full glow. A tower
    // 210 high gets 210 / 300, or 0.7, of the way there.
    canvas.fill(outline, wash(area.yMin, area.yMax + 90, {colour, mix(colour, CITY_GLOW, 0.5)}));
    // A pale film over the right 28 percent of the front suggests a side that catches the light.
    canvas.fill(box(mix(area.xMin, area.xMax, 0.72), area.yMin, area.xMax, area.yMax), rgb(0x90a0ff, 0.2));
    const Colour light = dice.chance(0.65) ? LAMPLIGHT : rgb(0xa0f0ff);
    for (double y = area.yMin + 6; y < area.yMax - 4; y += 7) {
        // Each floor has its own share of lit windows, so that some are nearly dark and others
        // busy. With a litShare of 0.4 it runs from 0.08 to 0.72, and averages 0.4.
        const double busy = litShare * dice.between(0.2, 1.8);
        // Stopping 5 short of the edge keeps the last window, 3.4 wide, at least 1.6 inside the
        // wall.
        for (double x = area.xMin + 3; x < area.xMax - 5; x += 5)
            if (dice.chance(busy))
                canvas.fill(box(x, y, x + 3.4, y + 3.2), light.withAlpha(dice.between(0.5, 1)));
    }
    // The height is tested first, so a low tower takes no draw from the dice here.
    if (area.height() > 110 && dice.chance(0.6))
        canvas.fill(box(area.xMin, area.yMin, area.xMax, area.yMin + 2.5),
                    std::array{NEON_PINK, NEON_BLUE, NEON_GREEN}[dice.below(3)]);
}

// Paints one row of towers from left to right. The seed comes from `tallest`, so two rows of
// different heights don't repeat each other. The same dice go on into tower, which means that a
// new draw there reshapes the rest of the row.
void skyline(Canvas& canvas, double tallest, Colour colour, double litShare) {
    Dice dice(seedOf({tallest, 0}));
    // Steps and widths are drawn separately. Neighbours may overlap by up to 18 or leave a gap of
    // up to 32, through which the row behind shows.
    for (double x = VISTA_LEFT; x < VISTA_RIGHT; x += dice.between(30, 58)) {
        // Two clusters: full height within 60 of x 170, fading out at 420 away, and a lesser one
        // that peaks at 0.7 at x 720. With `tallest` at 270, towers are about 122 to 270 high in
        // the first cluster and 30 to 68 far from both.
        const double downtown =
            std::max(smoothStep(420, 60, std::abs(x - 170)), 0.7 * smoothStep(240, 0, std::abs(x - 720)));
        const double height = tallest * mix(0.25, 1, downtown) * dice.between(0.45, 1);
        tower(canvas, dice, {x, FAR_SHORE - height, x + dice.between(26, 48), FAR_SHORE}, colour, litShare);
    }
}

void cableBridge(Canvas& canvas, double x) {
    const double deck = FAR_SHORE - 8;
    // Each line runs from the deck up to the pylon and down again, and outer cables are fixed
    // higher: the first at y 286, the ninth at 238. The 292 is an absolute height, while the pylon
    // hangs from the deck, so a new FAR_SHORE needs a new number here.
    for (int cable = 1; cable <= 9; ++cable)
        canvas.stroke(polyline({{x - 17.0 * cable, deck}, {x, 292 - 6.0 * cable}, {x + 22.0 * cable, deck}}),
                      NEON_BLUE.withAlpha(0.7), 0.9);
    const Shape pylon = path("M-13 20 L-3 -110 L-2 -184 L2 -184 L3 -110 L13 20 L7 20 L0 -84 L-7 20 Z").moved({x, deck});
    glow(canvas, pylon, NEON_BLUE, 9);
    canvas.fill(pylon, rgb(0xe8ffff));
    // The deck covers the lower ends of the cables and crosses in front of the pylon's legs.
    canvas.fill(box(x - 200, deck, VISTA_RIGHT, deck + 5), rgb(0x302870));
    for (double at = x - 200; at < VISTA_RIGHT; at += 16)
        lamp(canvas, {at, deck - 2}, 1.1, LAMPLIGHT);
}

void sky(Canvas& canvas) {
    nightSky(canvas);
    // The farther row is taller, paler and sparsely lit, so it shows above the nearer, darker one
    // that is painted over it.
    skyline(canvas, 270, rgb(0x6048b8), 0.12);
    skyline(canvas, 225, rgb(0x28246c), 0.4);
    canvas.fill(box(VISTA_LEFT, FAR_SHORE, VISTA_RIGHT, GROUND_BOTTOM),
                wash(FAR_SHORE, GROUND_TOP, {rgb(0xd070d8), rgb(0x6858d8), rgb(0x3840b0)}));
    Dice dice(9);
    for (double x = VISTA_LEFT; x < VISTA_RIGHT; x += dice.between(14, 44)) {
        // Lamplight is listed twice, so half the shore lights are warm. The ripples below each one
        // take its colour, which makes them read as its reflection.
        const Colour colour = std::array{LAMPLIGHT, LAMPLIGHT, NEON_PINK, NEON_BLUE}[dice.below(4)];
        lamp(canvas, {x, FAR_SHORE - 2}, 1.3, colour);
        ripples(canvas, {x - 4, FAR_SHORE + 2, x + 4, FAR_SHORE + dice.between(40, 90)}, 20, 20,
                colour.withAlpha(0.65));
    }
    cableBridge(canvas, 965);
}

/// The theatre, shaped like an officer's cap: a ribbed drum that flares to a saddle-shaped brim. Its foot is the
/// origin.
void theatreBuilding(Canvas& canvas) {
    // Both curves take `across` from -1 at the left edge to 1 at the right. The brim lies at -122
    // in the middle and climbs to -168 at its ends, which gives the saddle; the waist is narrower
    // and sags by 5 in the middle. Everything on the drum is placed between these two.
    const auto brim = [](double across) { return Vec2{265 * across, -122 - 46 * across * across}; };
    const auto waist = [](double across) { return Vec2{212 * across, -46 + 5 * (1 - across * across)}; };
    Points top;
    for (double across = -1; across < 1.01; across += 0.125)
        top.push_back(brim(across));
    Points drum = top;
    // The waist is added from right to left, because the brim ran from left to right. In the other
    // order the polygon would cross itself.
    drum.insert(drum.end(), {waist(1), waist(0), waist(-1)});
    // The inside of the far rim. Its lower curve passes through -122 in the middle, exactly where
    // the brim does, so no gap opens between them.
    canvas.fill(path("M-265 -168 Q0 -140 265 -168 Q0 -76 -265 -168 Z"),
                wash(-168, -120, {rgb(0x8078d0), rgb(0x484090)}));
    canvas.clipped(polygon(drum), [&] {
        canvas.flood(wash(-160, -44, {rgb(0x285078), rgb(0x20b080), rgb(0xb0ffa0)}));
        for (const double share : {0.22, 0.46}) {
            Points storey;
            for (double across = -1; across < 1.01; across += 0.25)
                storey.push_back(mix(waist(across), brim(across), share));
            // The wide dark line goes under the narrow bright one and leaves 2.5 of iron above and
            // below each lit storey.
            canvas.stroke(curve(storey), IRON, 11);
            canvas.stroke(curve(storey), LAMPLIGHT, 6);
        }
        // Equal angles put through a sine crowd the ribs towards the edges, as on a round drum
        // seen from the front. At the brim the middle gaps are about 28 wide and the outermost
        // about 1.5.
        for (double angle = -90; angle <= 90; angle += 6) {
            const double across = std::sin(radians(angle));
            const Shape rib = ribbon({waist(across), brim(across)}, {3.5, 7 - 3 * std::abs(across)});
            canvas.fill(rib.moved({-2, 0}), IRON.withAlpha(0.55));
            canvas.fill(rib, wash(-165, -44, {rgb(0xb0f0e0), rgb(0xfff8c0)}));
        }
    });
    // The brim is stroked outside the clip, which would have cut away the upper half of its width.
    // The darker copy 5 lower is its shadow on the ribs.
    canvas.stroke(curve(top).moved({0, 5}), IRON.withAlpha(0.5), 10);
    canvas.stroke(curve(top), rgb(0xfff0c0), 10);
    cel(canvas, box(-222, -50, 222, -34), rgb(0xe0a078), STYLE, [&] {
        diamondBand(canvas, {-222, -48, 222, -36}, 13, {rgb(0x884848), rgb(0xffe0a8)});
    });
    canvas.fill(box(-232, -32, 232, 0), wash(-32, 0, {rgb(0xff9838), rgb(0xfff0a0)}));
    // The posts divide 464 into 32 equal parts, so one stands exactly at each end.
    for (double x = -232; x <= 232; x += 14.5)
        canvas.fill(box(x - 1.7, -32, x + 1.7, 0), rgb(0x684068));
    // A slab that slopes down to the ground at both sides. It comes last because it passes in
    // front of the lit ground floor.
    cel(canvas, path("M-340 0 L-250 -33 L250 -33 L340 0 L312 0 L246 -26 L-246 -26 L-312 0 Z"), rgb(0xe0d8ff), STYLE);
}

void theatre(Canvas& canvas) {
    const Vec2 foot{480, 436};
    Dice dice(15);
    // The reflections go down before the bank, which then covers their upper edge at the
    // waterline.
    ripples(canvas, {foot.x - 240, foot.y + 10, foot.x + 240, 500}, 260, 44, LAMPLIGHT.withAlpha(0.75));
    ripples(canvas, {foot.x - 220, foot.y + 26, foot.x + 220, 500}, 90, 44, NEON_GREEN.withAlpha(0.55));
    for (const double x : {90, 128, 172, 800, 846, 880})
        palm(canvas, {x, foot.y}, {x + dice.between(-12, 12), dice.between(362, 392)}, 30, MOONLIT);
    canvas.placed({foot}, [&] { theatreBuilding(canvas); });
    canvas.fill(path("M30 448 Q60 433 140 435 L820 435 Q900 433 930 448 Z"), rgb(0x20245c));
    for (double x = 70; x < 900; x += dice.between(22, 50)) {
        // No bush grows within 90 of the middle, which keeps the entrance in view. The lamps carry
        // on across that gap.
        if (std::abs(x - foot.x) > 90)
            bush(canvas, {x, foot.y + 5}, {44, dice.between(10, 22)}, 4, MOONLIT);
        lamp(canvas, {x + 10, foot.y + 7}, 1.5, LAMPLIGHT);
    }
}

void neonSign(Canvas& canvas, std::string_view words, const Bounds& board, Colour colour) {
    cel(canvas, roundedBox(board.xMin, board.yMin, board.xMax, board.yMax, 5), rgb(0x181440), STYLE);
    // The words are fitted to the board less a margin, so a long sign gets smaller letters and
    // doesn't run into the tube.
    const Shape letters =
        fitted(lettering(words, 30, 0.04), {board.xMin + 9, board.yMin + 7, board.xMax - 9, board.yMax - 7});
    const Shape tube = roundedBox(board.xMin + 3, board.yMin + 3, board.xMax - 3, board.yMax - 3, 4);
    glow(canvas, tube, colour.withAlpha(0.35), 16);
    glow(canvas, letters, colour, 5);
    canvas.stroke(tube, colour, 1.8);
    canvas.stroke(letters, colour, 1.8);
    // The white fill hides the inner half of the coloured stroke and leaves a rim of 0.9 round
    // each letter, like a lit tube.
    canvas.fill(letters, WHITE);
}

void tinRoof(Canvas& canvas, const Bounds& area, Colour colour) {
    cel(canvas,
        polygon(
            {{area.xMin + 18, area.yMin}, {area.xMax - 18, area.yMin}, {area.xMax, area.yMax}, {area.xMin, area.yMax}}),
        colour, STYLE, [&] {
            // The top of each seam is drawn 12 percent towards the middle, so a seam 100 from the
            // centre at the eaves is 88 from it at the ridge. This follows the slanting sides of
            // the roof.
            for (double x = area.xMin; x < area.xMax; x += 7)
                canvas.stroke(polyline({{mix(x, area.center().x, 0.12), area.yMin}, {x, area.yMax}}),
                              SHADE.withAlpha(0.35), 2.2);
            weather(canvas, area, 0.25);
        });
}

/// An open shop front with its lit shelves.
void shopFront(Canvas& canvas, const Bounds& area) {
    Dice dice(seedOf(area.center()));
    groundPool(canvas, {area.center().x, 536}, {area.width(), 34}, LAMPLIGHT.withAlpha(0.55));
    recess(canvas, box(area), wash(area.yMin, area.yMax, {rgb(0xfff0a0), rgb(0xff9838)}), STYLE, [&] {
        // Goods stand on the shelf line and rise from it. A front from 420 to 512 gets shelves at
        // 448 and 470; the next, at 492, would fall behind the counter.
        for (double shelf = area.yMin + 28; shelf < area.yMax - 20; shelf += 22) {
            canvas.fill(box(area.xMin, shelf, area.xMax, shelf + 3), rgb(0x884030));
            for (double x = area.xMin + 3; x < area.xMax; x += dice.between(9, 13))
                canvas.fill(roundedBox(x, shelf - dice.between(8, 16), x + 7, shelf, 2),
                            std::array{rgb(0xe84038), rgb(0x30a868), rgb(0x4070d8), IVORY}[dice.below(4)]);
        }
    });
    // The counter covers the bottom 28 of the opening and is 3 wider on each side, so it stands in
    // front of the shop.
    wall(canvas, box(area.xMin - 3, area.yMax - 28, area.xMax + 3, area.yMax), rgb(0x30908c), STYLE);
}

// Paints a house from the wall outwards: upper floors, roof, shop, then sign. The shop and sign
// lie at fixed heights, so only the number of floors above them follows the top of `front`.
void townHouse(Canvas& canvas, const Bounds& front, Colour colour, std::string_view sign, Colour neon) {
    Dice dice(seedOf(front.center()));
    wall(canvas, box(front), colour, STYLE, [&] {
        canvas.flood(wash(front.yMin, front.yMax, {rgb(0x282070, 0.55), LAMPLIGHT.withAlpha(0.2)}));
    });
    // Floors are counted upwards from 362, as long as 80 fits below the top of the wall. A house
    // that starts at 160 gets two, at 362 and 266, and one that starts at 262 gets one.
    for (double floor = 362; floor - 80 > front.yMin; floor -= 96) {
        for (double x = front.xMin + 38; x < front.xMax - 20; x += 62) {
            const Shape window = archway({x, floor - 8}, 30, 62);
            const bool isLit = dice.chance(0.65);
            canvas.stroke(window, lit(colour, 0.4), 8);
            recess(canvas, window,
                   wash(floor - 70, floor, {isLit ? rgb(0xfff4a8) : rgb(0x5058c0), isLit ? rgb(0xffa038) : IRON}),
                   STYLE, [&] {
                       canvas.stroke(path("M0 0 L0 -70 M-15 -52 L15 -52").moved({x, floor}), IRON, 2);
                   });
        }
        // The railing comes after the windows, so that it stands in front of them, and before the
        // ledge that covers its foot.
        canvas.stroke(zigzag({front.xMin - 6, floor - 24, front.xMax + 6, floor}, 11) +
                          polyline({{front.xMin - 6, floor - 24}, {front.xMax + 8, floor - 24}}),
                      IRON, 1.8);
        ledge(canvas, {front.xMin - 9, floor, front.xMax + 9, floor + 7}, lit(colour, 0.25), STYLE);
    }
    tinRoof(canvas, {front.xMin - 16, front.yMin - 34, front.xMax + 16, front.yMin + 2}, rgb(0xb06060));
    shopFront(canvas, {front.xMin + 22, 420, front.xMax - 22, front.yMax});
    // The sign fills the strip between the first balcony, which ends at 369, and the shop front at
    // 420.
    neonSign(canvas, sign, {front.xMin + 26, 374, front.xMax - 26, 416}, neon);
}

/// The city's yellow minibus, with its two black stripes.
void danfo(Canvas& canvas, Vec2 foot) {
    canvas.placed({foot}, [&] {
        groundPool(canvas, {}, {160, 14}, rgb(0x100c30, 0.9));
        // The second pool lies ahead of the bus, which faces right, as the light thrown by its
        // headlamp.
        groundPool(canvas, {190, 4}, {110, 16}, LAMPLIGHT.withAlpha(0.6));
        // The luggage is painted before the roof rack, so that the rail at -127 runs across the
        // front of it.
        for (const auto& [bundle, colour] : {std::pair{Bounds{-84, -146, -34, -120}, rgb(0x4878e0)},
                                             {{-30, -138, 8, -120}, rgb(0xe85848)},
                                             {{12, -142, 50, -120}, rgb(0xe0c090)}})
            cel(canvas, roundedBox(bundle.xMin, bundle.yMin, bundle.xMax, bundle.yMax, 7), colour, STYLE,
                [&, area = bundle] { plaid(canvas, area, 9, WHITE); });
        canvas.stroke(path("M-96 -116 L-96 -127 L62 -127 L62 -116 M-40 -127 L-40 -116 M10 -127 L10 -116"), IRON, 2.5);
        wall(canvas,
             path("M-118 -18 L-120 -66 L-114 -108 Q-112 -118 -100 -118 L78 -118 Q90 -118 94 -108 L114 -68 Q120 -60 "
                  "120 -18 Z"),
             BUS_YELLOW, STYLE, [&] {
                 canvas.fill(box(-122, -60, 122, -54) + box(-122, -49, 122, -43), STYLE.inkColour);
                 // Wheel arches, slightly larger than the wheels painted later at the same x. Move
                 // both together.
                 canvas.fill(circle({-70, -16}, 25) + circle({70, -16}, 25), STYLE.inkColour);
                 canvas.stroke(path("M-12 -112 L-12 -20 M42 -112 L42 -20 M48 -66 L58 -66"), SHADE.withAlpha(0.6), 1.5);
             });
        // All four panes make one shape, so a single recess and a single wash serve them.
        const Shape windows = roundedBox(-106, -108, -64, -74, 5) + roundedBox(-58, -108, -17, -74, 5) +
                              roundedBox(-6, -108, 36, -74, 5) + path("M48 -108 L84 -108 L101 -74 L48 -74 Z");
        recess(canvas, windows, wash(-108, -74, {rgb(0x6880e8), rgb(0x282868)}), STYLE, [&] {
            // A step of 51 puts one slanting gleam in each of the four panes.
            for (double x = -100; x < 100; x += 51)
                canvas.fill(polygon({{x + 16, -110}, {x + 27, -110}, {x + 9, -72}, {x - 2, -72}}),
                            WHITE.withAlpha(0.25));
        });
        for (const double x : {-70, 70}) {
            cel(canvas, circle({x, -18}, 19), rgb(0x302c48), STYLE);
            bead(canvas, {x, -18}, 9, rgb(0xd0d0f0));
        }
        cel(canvas, roundedBox(98, -28, 126, -18, 3) + roundedBox(-125, -28, -98, -18, 3), rgb(0xb0b0d8), STYLE);
        lamp(canvas, {118, -38}, 5, LAMPLIGHT);
        lamp(canvas, {-119, -38}, 3, rgb(0xff2820));
    });
}

void fruitStall(Canvas& canvas, Vec2 foot, Colour canopy) {
    Dice dice(seedOf(foot));
    canvas.placed({foot}, [&] {
        groundPool(canvas, {0, 8}, {130, 24}, LAMPLIGHT.withAlpha(0.5));
        pole(canvas, {}, {0, -150}, 4, IRON, STYLE);
        lamp(canvas, {14, -116}, 5, LAMPLIGHT);
        cel(canvas,
            path("M-78 -122 Q-56 -160 0 -164 Q56 -160 78 -122 Q58 -130 39 -122 Q20 -130 0 -122 Q-20 -130 -39 -122 "
                 "Q-58 -130 -78 -122 Z"),
            canopy, STYLE, [&] {
                // Two ivory panels leave two of the canopy's own colour between them. Their edges
                // meet the scallops at -39, 0 and 39.
                canvas.fill(
                    path("M0 -166 Q-34 -152 -39 -120 L0 -120 Z M0 -166 Q70 -164 80 -120 L39 -120 Q34 -152 0 -166 Z"),
                    IVORY);
            });
        double middle = -36;
        for (const Colour fruit : {rgb(0xff9020), rgb(0xff4030), rgb(0x90e040)}) {
            // Each heap has rows of 2, 3 and 4 fruit, painted from the top down so that the lower
            // ones lie in front. Half the row's length is taken off to centre it: the bottom row
            // sits at -12, -4, 4 and 12.
            for (int row = 3; row > 0; --row)
                for (int i = 0; i <= 4 - row; ++i)
                    bead(canvas, {middle + 8 * (i - (4 - row) / 2.0), -44 - 6.5 * row + dice.between(-1, 1)}, 4.2,
                         fruit);
            middle += 36;
        }
        // The table comes after the fruit and hides the uneven bottoms of the heaps.
        cel(canvas, box(-58, -46, 58, 0), rgb(0x3850c0), STYLE, [&] {
            adire(canvas, {-58, -46, 58, 0}, 23, rgb(0xc8d8ff));
        });
    });
}

void seaWall(Canvas& canvas) {
    Shape balusters;
    for (double x = 0; x < STAGE_LENGTH; x += 15)
        balusters += path("M-2 0 Q-7 -8 -2 -17 L-3 -26 L3 -26 L2 -17 Q7 -8 2 0 Z").moved({x, GROUND_TOP - 6});
    const Colour stone = rgb(0x7868b0);
    // The balusters have no ink outline. Their feet and tops run under the ledge and the rail
    // painted next, which hide the joins.
    cel(canvas, balusters, shaded(stone, 0.2), {.depth = 3, .ink = 0});
    ledge(canvas, {-5, GROUND_TOP - 8, STAGE_LENGTH + 5, GROUND_TOP + 2}, stone, STYLE);
    cel(canvas, box(-5, GROUND_TOP - 37, STAGE_LENGTH + 5, GROUND_TOP - 30), stone, STYLE);
}

void streetLight(Canvas& canvas, double x) {
    groundPool(canvas, {x, 562}, {260, 58}, LAMPLIGHT.withAlpha(0.75));
    ripples(canvas, {x - 22, 530, x + 22, 630}, 40, 50, LAMPLIGHT.withAlpha(0.4));
    canvas.placed({{x, 518}}, [&] {
        // The mirror image applies to the curved arm alone, since the post is already symmetrical.
        cel(canvas,
            path("M-10 0 L-8 -40 L-4 -48 L-3 -300 L3 -300 L4 -48 L8 -40 L10 0 Z") +
                ribbon({{0, -270}, {14, -304}, {34, -310}, {42, -296}}, {4, 3}).withMirrorImage(),
            IRON, STYLE);
        // Each lamp hangs at the end of an arm, and its iron cap follows it so as to cover the top
        // of the glow.
        for (const double side : {-42, 42}) {
            lamp(canvas, {side, -284}, 9, LAMPLIGHT);
            canvas.fill(path("M-14 0 Q0 -18 14 0 Z").moved({side, -287}), IRON);
        }
    });
}

void festoon(Canvas& canvas, Vec2 from, Vec2 to) {
    // The wire sags by 8 percent of its span, 18 for a span of 225. `from` must be the left end,
    // or the sag and the count of bulbs turn negative.
    const Shape wire = hangingLine(from, to, 0.08 * (to.x - from.x));
    canvas.stroke(wire, STYLE.inkColour, 1.3);
    int index = 0;
    for (const Vec2 bulb : wire.spaced(static_cast<int>((to.x - from.x) / 26)))
        lamp(canvas, bulb + Vec2{0, 4}, 2.8, std::array{LAMPLIGHT, NEON_PINK, NEON_GREEN, NEON_BLUE}[index++ % 4]);
}

// Houses fill both ends of the street and leave the middle open to the theatre. Palms come before
// the sea wall and so stand behind it; the stall and the bus come last, with their feet lower on
// the pavement than the houses.
void waterfront(Canvas& canvas) {
    palm(canvas, {470, 506}, {520, 150}, 120, MOONLIT);
    palm(canvas, {1560, 506}, {1515, 175}, 115, MOONLIT);
    seaWall(canvas);
    pave(canvas, {.top = GROUND_TOP, .slab = {58, 9}, .tones = evenly({rgb(0xb090e0), rgb(0x9480dc), rgb(0x5048b0)})});
    townHouse(canvas, {-10, 160, 200, 512}, rgb(0xe08878), "Eko Market", NEON_GREEN);
    townHouse(canvas, {200, 262, 400, 512}, rgb(0x68b0c0), "Suya Spot", NEON_PINK);
    townHouse(canvas, {1610, 262, 1810, 512}, rgb(0xe0a860), "Jollof", NEON_BLUE);
    townHouse(canvas, {1810, 160, 2020, 512}, rgb(0xa078d8), "Highlife", NEON_PINK);
    streetLight(canvas, 625);
    streetLight(canvas, 1290);
    // The wires start at the inner walls of the houses, x 400 and 1610, and end at the street
    // lights, x 625 and 1290, so these numbers must change together.
    festoon(canvas, {400, 268}, {625, 250});
    festoon(canvas, {1290, 250}, {1610, 268});
    bunting(canvas, hangingLine({400, 312}, {625, 296}, 20), 11, {rgb(0x20c868), WHITE});
    fruitStall(canvas, {505, 524}, rgb(0xf04848));
    danfo(canvas, {1450, 532});
}

} // namespace

// The pieces are listed from far to near. All the painters above are local to this file, so this
// is the way in to them.
StagePainting nigeriaPainting() {
    return {{"sky", sky}, {"theatre", theatre}, {"foreground", waterfront}};
}

} // namespace art
