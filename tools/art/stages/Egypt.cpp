// Late afternoon on the Nile: pyramids over the dunes, a mud-brick village, and a temple court striped with shadows.
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

// The light shafts and the disc both start from this point, so they stay together when it is
// moved.
constexpr Vec2 SUN{70, 205};
constexpr double COURT_FOOT = 522; ///< The line on which the court's columns and statues stand.
constexpr Colour DUST = rgb(0xf8d49c);
constexpr Colour SANDSTONE = rgb(0xd8a464);
constexpr Colour LAPIS = rgb(0x30609c);
constexpr Colour TURQUOISE = rgb(0x3c9c90);
constexpr Colour CARNELIAN = rgb(0xb84c30);
// The light comes from the upper left, the side on which the sun stands. The distant houses take
// their light from here too.
constexpr CelStyle STYLE{
    .depth = 5, .ink = 1.8, .light = {-1, -0.5}, .shadow = 0.3, .rim = 0.6, .inkColour = rgb(0x5c3428)};

const Greenery DATE_PALM{
    evenly({rgb(0x203830), rgb(0x3c5c34), rgb(0x74883c), rgb(0xd0c460)}), rgb(0x7c5434), {-1, -0.6}};
// Runs from shade to light, and colours both the dunes and the sand blown over the court.
const Stops SAND = evenly({rgb(0xb07060), rgb(0xd89460), rgb(0xf4bc70), rgb(0xffe098)});

// Two faces share the edge from the apex to the near corner, and the left one is brighter because
// it faces the sun. An apex at (545, 104) with a height of 280 puts the near corner at (489, 384)
// and the base between about x = 259 and 859.
void pyramid(Canvas& canvas, Vec2 apex, double height, double cappedShare) {
    const Vec2 nearCorner = apex + Vec2{-0.2, 1} * height;
    const auto face = [&](double reach, Colour upper, Colour lower) {
        const Shape shape = polygon({apex, nearCorner, apex + Vec2{reach, 1} * height});
        const Bounds area = shape.bounds();
        canvas.stroke(shape, upper, 0.8);
        canvas.clipped(shape, [&] {
            canvas.flood(wash(apex.y, nearCorner.y, {upper, lower}));
            masonry(canvas, area, {14, 6}, 0.17);
            weather(canvas, area, 0.09);
            // The smooth casing left at the top starts as the two upper corners of the face's
            // bounds, then follows a wavy lower edge from left to right. The clip trims it to the
            // face. With a height of 280 and a share of 0.2, that edge lies around 56 below the
            // apex.
            Points casing{{area.xMax, apex.y}, {area.xMin, apex.y}};
            for (double x = area.xMin; x < area.xMax; x += 4)
                casing.push_back({x, apex.y + height * cappedShare * (1 + 0.22 * swell({x / 22, 0.5}, 3, 1))});
            // The shade goes on first and 2 units lower, so only a thin strip of it shows beneath
            // the casing.
            canvas.fill(polygon(casing).moved({0, 2}), SHADE.withAlpha(0.15));
            canvas.fill(polygon(casing), lit(upper, 0.2));
        });
    };
    face(1.12, rgb(0x90605c), rgb(0xac7464));
    face(-1.02, rgb(0xffd484), rgb(0xf0b068));
}

// Works from the farthest thing to the nearest: sky, sun, clouds, pyramids, dunes and birds. The
// clouds' light points downwards because the sun stands lower than they do.
void sky(Canvas& canvas) {
    canvas.flood(wash(-30, 370, {rgb(0x1c5c94), rgb(0x4094ac), rgb(0x9cc8b4), rgb(0xf8dc9c), rgb(0xffbc74)}));
    lightShafts(canvas, SUN, -110, 40, 900, rgb(0xfff0c0, 0.16));
    sunDisc(canvas, SUN, 36, rgb(0xffe8a0));
    streakClouds(canvas, {VISTA_LEFT, 0, VISTA_RIGHT + 200, 190}, 0.36,
                 {.tones = evenly({rgb(0x88a8b8), rgb(0xe0c8b0), rgb(0xffe8c0), rgb(0xfff8e0)}),
                  .light = {-0.6, 1},
                  .reach = 12,
                  .relief = 3,
                  .edge = 0.25});
    // The dust thickens from 0.03 at y = 120 to 0.4 at y = 390, so the pyramids grow paler towards
    // their feet. They overlap in the order of the calls, and their bases near y = 384 lie within
    // the terrain's area, which is why the dunes must follow.
    tinged(canvas, wash(120, 390, {DUST.withAlpha(0.03), DUST.withAlpha(0.4)}), [&] {
        pyramid(canvas, {860, 168}, 215, 0.05);
        pyramid(canvas, {545, 104}, 280, 0.2);
        pyramid(canvas, {262, 246}, 138, 0.06);
        pyramid(canvas, {120, 322}, 60, 0.06);
    });
    paintTerrain(canvas, {.area = {VISTA_LEFT, 320, VISTA_RIGHT, 444},
                          .depth = 330,
                          .tilt = 0.21,
                          .sun = {-1, -0.35},
                          .height =
                              [](Vec2 place) {
                                  return 24 * ridges({place.x / 210 + place.y / 170, place.y / 150}, 2, 17);
                              },
                          .colour =
                              [](const Slope& slope) {
                                  // The light falls into three steps, which gives the dunes flat
                                  // bands of colour. Dust is mixed in with distance: a place.y of
                                  // 200 makes a quarter of the colour dust.
                                  return mix(colourAt(SAND, terraced(1.9 * slope.light, 3)), DUST, slope.place.y / 800);
                              }});
    Dice dice(4);
    flock(canvas, dice, {290, 120, 420, 180}, 6, rgb(0x40546c));
}

// The foot is the front's lower left corner. All houses draw from the caller's dice, so one more
// or one fewer draw in here changes every house and bush that comes after it.
void mudHouse(Canvas& canvas, Dice& dice, Vec2 foot) {
    const Vec2 size{dice.between(38, 66), dice.between(28, 52)};
    const Colour mud = mix(rgb(0xc8885c), rgb(0xecc898), dice.between(0, 1));
    const Bounds front{foot.x, foot.y - size.y, foot.x + size.x, foot.y};
    // Without ink and with a shallower depth than the court's style, the houses recede behind it.
    const CelStyle distant{.depth = 4, .ink = 0, .light = STYLE.light, .shadow = 0.25, .rim = 0.7};
    // The second chance is only taken when the first fails, so about 35 in 100 houses get a dome,
    // 20 a tower with holes, and the rest a flat roof. Both are painted before the front, which
    // then hides their lower edges.
    if (dice.chance(0.35)) {
        cel(canvas, archway({front.center().x, front.yMin + 2}, 0.55 * size.x, 0.33 * size.x), lit(mud, 0.3), distant);
    } else if (dice.chance(0.3)) {
        cel(canvas, path("M-10 2 Q-8 -36 0 -40 Q8 -36 10 2 Z").moved({front.xMin + 14, front.yMin}), mud, distant);
        for (const Vec2 hole : Points{{11, -12}, {17, -12}, {14, -19}, {11, -26}, {17, -26}})
            canvas.fill(circle(Vec2{front.xMin, front.yMin} + hole, 1.3), shaded(mud, 0.6));
    }
    // The sunlit side wall reaches 1 unit into the front, so that no gap opens between them once
    // the front is painted over it.
    canvas.fill(polygon({{front.xMin - 12, foot.y},
                         {front.xMin - 11, front.yMin + 2},
                         {front.xMin + 1, front.yMin},
                         {front.xMin + 1, foot.y}}),
                lit(mud, 0.6));
    wall(canvas, box(front), shaded(mud, 0.16), distant, [&] { masonry(canvas, front, {8, 4}, 0.07); });
    canvas.fill(archway({front.xMin + size.x * dice.between(0.25, 0.75), foot.y}, 9, 17),
                dice.chance(0.4) ? TURQUOISE : shaded(mud, 0.65));
    // Beam ends sit 6.5 apart, and each has a 35 in 100 chance of a small window beneath it. The
    // narrowest front, 38 wide, has five of them.
    for (double x = front.xMin + 6; x < front.xMax - 5; x += 6.5) {
        canvas.fill(circle({x, front.yMin + 4}, 1), shaded(mud, 0.5));
        if (dice.chance(0.35))
            canvas.fill(box(x - 1.8, front.yMin + 9, x + 1.8, front.yMin + 15), shaded(mud, 0.65));
    }
}

// The origin of the drawing is the waterline under the hull, so a placement names the point where
// the boat floats. The hull comes last and covers the foot of the mast and sail.
void felucca(Canvas& canvas, const Placement& placement) {
    canvas.placed(placement, [&] {
        ripples(canvas, {-14, 2, 18, 18}, 16, 22, rgb(0xfff0d0, 0.7));
        canvas.fill(path("M-26 -12 Q-6 -52 22 -92 Q16 -48 24 -11 Z"), wash(-90, -10, {rgb(0xfff8e4), rgb(0xf0d0a8)}));
        canvas.stroke(path("M-29 -7 Q-6 -52 24 -95 M-2 -4 L-2 -54"), rgb(0x6c402c), 1.3);
        canvas.fill(path("M-32 -9 Q0 -2 28 -7 L22 1 L-22 1 Z"), rgb(0x6c402c));
    });
}

void riverVillage(Canvas& canvas) {
    // The waterline, from which the village is measured upwards and the river downwards.
    const double bank = 436;
    Dice dice(11);
    // The dust lies over the shore, palms, houses and bushes, while the river and boats painted
    // afterwards keep their full colour.
    tinged(canvas, DUST.withAlpha(0.27), [&] {
        canvas.fill(box(VISTA_LEFT, bank - 18, VISTA_RIGHT + 100, bank + 1), rgb(0xc89858));
        for (double x = VISTA_LEFT; x < VISTA_RIGHT + 100; x += dice.between(20, 85)) {
            // Palms between x = 380 and 700 stay below 56 units instead of growing up to 125,
            // which keeps the view open in the middle. The crown grows with the trunk: a height of
            // 120 gives 34.
            const double height = x > 380 && x < 700 ? dice.between(34, 56) : dice.between(70, 125);
            palm(canvas, {x, bank - 10}, {x + dice.between(-14, 14), bank - height}, 14 + height / 6, DATE_PALM);
        }
        // Three rows run from back to front, so that nearer houses cover farther ones. The gap
        // around x = 520 narrows on the way: a lift of 30 keeps out houses within 310 units, 16
        // within 226 and 2 within 142. The back row is set down by 10, so it really stands only 20
        // above the bank.
        for (const double lift : {30.0, 16.0, 2.0})
            for (double x = VISTA_LEFT; x < VISTA_RIGHT + 100; x += dice.between(52, 90))
                if (std::abs(x - 520) > 130 + 6 * lift)
                    mudHouse(canvas, dice, {x, bank - lift + (lift > 20 ? 10 : 0)});
        for (double x = VISTA_LEFT; x < VISTA_RIGHT + 100; x += dice.between(14, 50))
            bush(canvas, {x, bank + 1}, {40, dice.between(8, 17)}, 3.5, DATE_PALM);
    });
    // Covers the last unit of the shore strip, and runs on 20 units past the end of its colour
    // wash to reach down behind the court.
    canvas.fill(box(VISTA_LEFT, bank, VISTA_RIGHT + 100, GROUND_TOP + 20),
                wash(bank, GROUND_TOP, {rgb(0x8c9c7c), rgb(0x70b4b0), rgb(0x3888a0)}));
    ripples(canvas, {VISTA_LEFT, bank + 2, VISTA_RIGHT, GROUND_TOP}, 420, 50, rgb(0xffecb8, 0.6));
    // The higher a boat lies on the water, the farther away it is, so its scale falls with y: 0.9
    // at 456, 0.7 at 452 and 0.55 at 447.
    felucca(canvas, {{610, 456}, 0, 0.9});
    felucca(canvas, {{430, 447}, 0, 0.55, true});
    felucca(canvas, {{1010, 452}, 0, 0.7});
}

/// Signs cut into the stone, in cells of `size` all over `area`.
void hieroglyphs(Canvas& canvas, const Bounds& area, double size) {
    // Built once and reused. Each sign is drawn around the origin and about 10 units high, so in a
    // cell of 13, where the scale is 1, it keeps a margin to its neighbours.
    static const std::vector<Shape> signs{path("M0 -1 C-4 -6 4 -6 0 -1 L0 5 M-3 0 L3 0"),
                                          path("M-5 0 Q0 -4 5 0 Q0 3 -5 0 M0 -1 L0 0.5 M-1 2 L-2 5 M1 2 Q4 5 5 3"),
                                          zigzag({-4.5, -3, 4.5, -1}, 3) + zigzag({-4.5, 1, 4.5, 3}, 3),
                                          path("M-4 -3 L-2 -5 Q0 -5 0 -2 L5 3 L-1 2 Q-3 0 -2 -3 Z M0 2 L0 5 L-2 5"),
                                          path("M-1 5 L-1 -5 Q4 -3 2 3 L-1 3"),
                                          circle({0, -1.5}, 2.6) + path("M-4 4 L4 4"),
                                          path("M-5 3 Q-2 -1 0 2 Q3 5 3 -3 L5 -4"),
                                          path("M-4 0 L4 0 Q3 4 0 4 Q-3 4 -4 0 M-2 -2 Q0 -7 2 -2 Z")};
    // The seed comes from the area's corner, so the same wall carries the same text however often
    // and in whatever order it is painted.
    Dice dice(seedOf({area.xMin, area.yMin}));
    Shape text;
    // Signs are centred in their cells. An area of 38 by 74 with a size of 12.5 holds three
    // columns and six rows.
    for (double y = area.yMin + size / 2; y < area.yMax; y += size)
        for (double x = area.xMin + size / 2; x < area.xMax; x += size)
            text += signs[dice.below(static_cast<int>(signs.size()))].placed({{x, y}, 0, size / 13});
    // The light copy lies slightly to the lower right under the dark signs. With light from the
    // upper left, this makes them look cut into the stone.
    canvas.stroke(text.moved({0.7, 0.7}), SUNLIGHT.withAlpha(0.6), size / 12);
    canvas.stroke(text, shaded(SANDSTONE, 0.45), size / 12);
}

/// A flaring top with painted palm leaves, over a round moulding.
void cornice(Canvas& canvas, double left, double right, double top) {
    wall(canvas,
         blob({{left - 10, top},
               {left - 10, top},
               {right + 10, top},
               {right + 10, top},
               {right + 2, top + 9},
               {right, top + 22},
               {right, top + 22},
               {left, top + 22},
               {left, top + 22},
               {left - 2, top + 9}}),
         SANDSTONE, STYLE, [&] {
             int index = 0;
             // Leaves 5 wide stand 8 apart, which leaves 3 units of stone between them, and take
             // the three colours in turn.
             for (double x = left - 8; x < right + 10; x += 8)
                 canvas.fill(box(x, top + 5, x + 5, top + 22),
                             std::array{LAPIS, CARNELIAN, TURQUOISE}[index++ % 3].withAlpha(0.7));
             // The shade under the upper ledge goes over the painted leaves, so it has to follow
             // them.
             canvas.flood(wash(top + 4, top + 18, {SHADE.withAlpha(0.35), SHADE.withAlpha(0)}));
         });
    // The two ledges cover the ends of the flared part. The lower one starts 21 below the top, so
    // a cornice at 297 closes on a wall that begins at 318, as its callers rely on.
    ledge(canvas, {left - 11, top - 1, right + 11, top + 5}, lit(SANDSTONE, 0.3), STYLE);
    ledge(canvas, {left - 2, top + 21, right + 2, top + 26}, SANDSTONE, STYLE);
}

// The shaft ends 8 above the court's line to leave room for the base. A whole shaft begins 20
// below the top, where the capital painted later hides its end; a broken one has a jagged top
// instead and stops after the base.
void column(Canvas& canvas, double x, double top, bool broken) {
    const Bounds shaft{x - 21, top, x + 21, COURT_FOOT - 8};
    // The jagged piece reaches down to 40 below the top and the box begins at 30, so the two
    // overlap and join into one outline.
    const Shape outline =
        broken ? path("M-21 6 L-12 0 L-4 9 L6 5 L13 18 L21 15 L21 40 L-21 40 Z").moved({x, top}) +
                     box(shaft.xMin, top + 30, shaft.xMax, shaft.yMax)
               : polygon({{x - 17, top + 20}, {x + 17, top + 20}, {shaft.xMax, shaft.yMax}, {shaft.xMin, shaft.yMax}});
    wall(canvas, outline, SANDSTONE, STYLE, [&] {
        hieroglyphs(canvas, {x - 19, shaft.yMax - 106, x + 19, shaft.yMax - 32}, 12.5);
        triangleBand(canvas, {shaft.xMin, shaft.yMax - 24, shaft.xMax, shaft.yMax}, 10.5,
                     {TURQUOISE.withAlpha(0.6), SANDSTONE});
        // The band starts where the capital ends, 36 below the top, and its 20 units hold five
        // stripes with gold as every other one.
        if (!broken)
            stripes(canvas, {shaft.xMin, top + 36, shaft.xMax, top + 56}, 4, {LAPIS, GOLD, CARNELIAN, GOLD});
        // The rounding shade comes last, so that it darkens the signs and bands together with the
        // stone.
        roundness(canvas, shaft, STYLE);
    });
    ledge(canvas, {x - 27, shaft.yMax, x + 27, COURT_FOOT}, SANDSTONE, STYLE);
    if (broken)
        return;
    wall(canvas, path("M-35 0 L35 0 Q20 12 18 36 L-18 36 Q-20 12 -35 0 Z").moved({x, top}), SANDSTONE, STYLE, [&] {
        // Seven tall turquoise petals come first, then six shorter blue ones shifted by half a
        // step, which cover the gaps between them. A smaller reach means a taller petal, as it is
        // measured down from the top.
        for (const auto& [colour, shift, reach] : {std::tuple{TURQUOISE, 0.0, 3.0}, {LAPIS, 0.5, 14.0}})
            for (double petal = shift - 3; petal <= 3; ++petal)
                canvas.fill(leaf({x + 6 * petal, top + 40}, {x + 9.5 * petal, top + reach}, 7), colour);
        roundness(canvas, {x - 35, top, x + 35, top + 36}, STYLE);
    });
}

// The left position is the axis of the first column. Three columns from 330 stand at 330, 426 and
// 522 under a beam from 294 to 558, whose overhang of 36 just covers the capitals' half width of
// 35.
void colonnade(Canvas& canvas, double left, int columns) {
    const double spacing = 96;
    const Bounds beam{left - 36, 318, left + spacing * (columns - 1) + 36, 340};
    for (int i = 0; i < columns; ++i)
        column(canvas, left + spacing * i, beam.yMax, false);
    wall(canvas, box(beam), SANDSTONE, STYLE, [&] {
        hieroglyphs(canvas, {beam.xMin + 4, beam.yMin + 7, beam.xMax - 8, beam.yMax - 2}, 14);
    });
    cornice(canvas, beam.xMin, beam.xMax, 297);
}

void wingedSun(Canvas& canvas, Vec2 centre) {
    // The rows go from the longest to the shortest, so each leaves the tips of the one before it
    // visible. Within the first row the feathers shrink from 62 to 26.
    for (const auto& [colour, reach] : {std::pair{LAPIS, 1.0}, {TURQUOISE, 0.72}, {GOLD, 0.44}})
        for (int feather = 0; feather < 5; ++feather)
            canvas.fill(leaf({4, -4}, {reach * (62 - 9 * feather), -6 + reach * 3.6 * feather}, 5)
                            .withMirrorImage()
                            .moved(centre),
                        colour);
    bead(canvas, centre - Vec2{0, 2}, 7, CARNELIAN);
}

void gateway(Canvas& canvas, double x) {
    const Shape pylon = polygon({{x - 104, 318}, {x + 104, 318}, {x + 122, COURT_FOOT}, {x - 122, COURT_FOOT}});
    wall(canvas, pylon, SANDSTONE, STYLE, [&] {
        masonry(canvas, pylon.bounds(), {38, 17}, 0.13);
        // The two fields of signs lie 51 to 96 units to either side of the axis, clear of the
        // doorway, which takes up 38 on each side.
        for (const double side : {x - 96, x + 51})
            hieroglyphs(canvas, {side, 366, side + 45, 500}, 15);
        wingedSun(canvas, {x, 345});
    });
    recess(canvas, box(x - 38, 372, x + 38, COURT_FOOT), wash(372, COURT_FOOT, {rgb(0x2c1824), rgb(0x84482c)}), STYLE,
           [&] {
               // Each inner box is narrower, starts lower and ends higher than the one around it,
               // which makes the passage seem to lead into the distance.
               canvas.fill(box(x - 22, 404, x + 22, COURT_FOOT - 14), SHADE.withAlpha(0.5));
               canvas.fill(box(x - 10, 436, x + 10, COURT_FOOT - 24), wash(436, 500, {rgb(0xc86c2c), rgb(0xffc860)}));
           });
    cornice(canvas, x - 104, x + 104, 297);
}

void obelisk(Canvas& canvas, double x) {
    wall(canvas, polygon({{x, 297}, {x + 12, 320}, {x + 18, 500}, {x - 18, 500}, {x - 12, 320}}), rgb(0xcc8c68), STYLE,
         [&] {
             // The strip is 14 wide and the signs are 15 in size, so just one column of eleven
             // fits.
             hieroglyphs(canvas, {x - 7, 328, x + 7, 490}, 15);
             canvas.fill(box(x - 14, 295, x + 14, 320), GOLD);
         });
    ledge(canvas, {x - 26, 500, x + 26, COURT_FOOT}, SANDSTONE, STYLE);
}

// The outlines are placed and mirrored before they are shaded, rather than the canvas being turned
// round. The light therefore still comes from the left on a sphinx that faces left.
void sphinx(Canvas& canvas, double x, bool facesLeft) {
    const Bounds plinth{x - 78, COURT_FOOT - 30, x + 78, COURT_FOOT};
    wall(canvas, box(plinth), shaded(SANDSTONE, 0.08), STYLE, [&] {
        hieroglyphs(canvas, {plinth.xMin + 7, plinth.yMin + 10, plinth.xMax - 10, COURT_FOOT - 8}, 13);
    });
    const Placement placement{{x, plinth.yMin}, 0, 1, facesLeft};
    const auto carve = [&](std::string_view outline, const Drawing& details = {}) {
        cel(canvas, path(outline).placed(placement), lit(SANDSTONE, 0.12), STYLE, details);
    };
    // The parts overlap in this order: body with forelegs, haunch, face and then the headcloth,
    // which frames the face.
    carve("M-66 0 C-76 -34 -48 -42 -24 -36 Q0 -36 10 -52 L34 -52 Q44 -30 38 -14 L66 -13 Q75 -10 73 0 Z");
    carve("M-62 0 C-68 -30 -30 -34 -30 -10 L-14 -9 Q-8 -6 -10 0 Z");
    carve("M28 -82 L43 -80 L44 -71 L48 -63 L44 -61 L45 -57 L43 -52 L45 -40 L39 -40 L37 -50 L26 -54 Z");
    carve("M44 -79 Q38 -94 20 -90 Q8 -82 -2 -54 L18 -48 L20 -30 L31 -30 L30 -62 L33 -76 Z", [&] {
        // These stripes use the canvas's own coordinates and not the placement. They reach 50
        // units to both sides of the axis, so they cover the headcloth whichever way it faces.
        stripes(canvas, {x - 50, plinth.yMin - 94, x + 50, plinth.yMin - 28}, 4, {LAPIS.withAlpha(0.8), GOLD});
    });
    canvas.stroke(path("M36 -71 L42 -70 M60 -6 L72 -5 M38 -14 Q20 -12 14 -24").placed(placement), STYLE.inkColour, 1.3);
    ledge(canvas, {plinth.xMin - 3, plinth.yMin - 1, plinth.xMax + 3, plinth.yMin + 6}, SANDSTONE, STYLE);
}

// The court and its shadows both paint this list, so a monument added or moved here keeps its
// shadow in step.
void monuments(Canvas& canvas) {
    gateway(canvas, 130);
    colonnade(canvas, 330, 3);
    obelisk(canvas, 640);
    sphinx(canvas, 790, false);
    column(canvas, 1010, 446, true);
    sphinx(canvas, 1225, true);
    obelisk(canvas, 1375);
    column(canvas, 1470, 392, true);
    colonnade(canvas, 1570, 2);
    gateway(canvas, 1860);
}

void court(Canvas& canvas) {
    const Bounds parapet{0, 480, STAGE_LENGTH, GROUND_TOP + 2};
    // The palms stand behind the parapet, which is painted next and hides their feet at y = 490.
    // Their lean comes from noise at their own x, so it does not depend on the order of painting.
    for (const double x : {265, 575, 1520, 1725})
        palm(canvas, {x, 490}, {x + 14 * noise({x, 0}), 372}, 62, DATE_PALM);
    wall(canvas, box(parapet), shaded(SANDSTONE, 0.14), STYLE, [&] { masonry(canvas, parapet, {44, 14}, 0.17); });
    ledge(canvas, {-5, 475, STAGE_LENGTH + 5, 482}, SANDSTONE, STYLE);
    pave(canvas, {.top = GROUND_TOP,
                  .slab = {96, 11},
                  .tones = evenly({rgb(0xf4c884), rgb(0xe8b070), rgb(0xc08858)}),
                  .wear = 1.5});
    shadeArea(canvas, {0, GROUND_TOP, STAGE_LENGTH, GROUND_BOTTOM}, [](Vec2 point) {
        // The swell makes scattered patches, and the second term adds up to 0.7 towards the top of
        // the ground, so that sand gathers along the parapet.
        const double drift = swell({point.x / 260, point.y / 34}, 4, 40) + 0.7 * smoothStep(535, GROUND_TOP, point.y);
        const double ripple = std::sin(point.y * 1.1 + 5 * swell({point.x / 50, point.y / 25}, 2, 41));
        // Sand is clear up to a drift of 0.2, half opaque at 0.28 and solid from 0.36, which lets
        // the paving show between the patches.
        return colourAt(SAND, 0.72 + 0.06 * ripple - (point.y - GROUND_TOP) / 520)
            .withAlpha(smoothStep(0.2, 0.36, drift));
    });
    pebbles(canvas, {0, 525, STAGE_LENGTH, 650}, 70, SANDSTONE, STYLE.light);
    monuments(canvas);
    // Each pair stands 58 units to either side of a gateway's axis, at 130 and 1860. The feet lie
    // 8 in front of the monuments' line, so the braziers are painted after them.
    for (const double x : {72, 188, 1802, 1918})
        brazier(canvas, {x, COURT_FOOT + 8}, 62, STYLE);
    boulder(canvas, {1058, 526}, {44, 22}, SANDSTONE, STYLE);
    for (const double x : {380, 925, 1618})
        clayPot(canvas, {x, 524}, 38, CARNELIAN, STYLE);
}

void longShadows(Canvas& canvas) {
    const double pieceOffset = 12; // The piece lies this far to the right of the court.
    // Shifting the drawing back cancels the offset: the gateway at 130 is drawn at 118 here and
    // lands on 130 again once the piece is in place.
    canvas.placed({{-pieceOffset, 0}}, [&] {
        castShadow(canvas, COURT_FOOT + 1, {1.05, 0.42}, rgb(0x50285c, 0.32), [&] { monuments(canvas); });
    });
}

} // namespace

StagePainting egyptPainting() {
    return {{"sky", sky}, {"houses", riverVillage}, {"foreground", court}, {"shadow", longShadows}};
}

} // namespace art
