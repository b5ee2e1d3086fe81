// The highlands under a storm: table mountains in a last shaft of sun, churches hewn from red rock, and granite stelae.
#include "tools/art/paint/Lightning.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

// Paints a stormy highland stage through three painters, sky, clouds and foreground, which
// ethiopiaPainting hands over by name. Within a painter later calls cover earlier ones, so the
// order of calls is the order of depth, from far haze to near grass. The sky gathers its light
// round one point, SUN_BREAK, which shapes the cloud edge, the shafts and the glow alike. The
// monuments are painted twice, first as a cast shadow and then in full, so their chance details
// are seeded from their own positions and come out the same both times.
constexpr Vec2 SUN_BREAK{330, 170};
// Both mountain ranges and the band of mist between them fade to this one colour, and the sky's
// wash ends on it, so the feet of the mountains melt into the air behind them without a seam.
constexpr Colour RAIN_HAZE = rgb(0x7c94a0);
constexpr Colour TUFF = rgb(0xa85c48);
constexpr Colour GRANITE = rgb(0x8c8c94);
constexpr Colour LICHEN = rgb(0xc0a83c);
// The light vector points towards the light and y grows downwards, so the light comes from the
// upper left. Right-hand faces are therefore given darker colours below, and cast shadows run to
// the right.
constexpr CelStyle STYLE{.depth = 5, .ink = 2, .light = {-1, -0.7}, .rim = 0.5, .inkColour = rgb(0x241824)};

const Greenery HIGHLAND{
    evenly({rgb(0x14282c), rgb(0x24483c), rgb(0x4c7844), rgb(0xb0bc64)}), rgb(0x4c3c34), {-0.8, -1}};
const Stops STORM = evenly({rgb(0x161a30), rgb(0x282e4c), rgb(0x404868), rgb(0x606884), rgb(0x8c90a0)});
const Stops SUNLIT_STORM = evenly({rgb(0x242440), rgb(0x484060), rgb(0x8c6c74), rgb(0xe0a878), rgb(0xfff0c0)});

// Paints a ceiling of cloud whose ragged lower edge hangs near y = `bottom`. The seed comes from
// `bottom` and `puffSize` alone, so two calls with the same pair give the same cloud shapes
// whatever their tones; sky() depends on that.
void stormCeiling(Canvas& canvas, double bottom, double puffSize, const Stops& tones) {
    const std::uint32_t seed = seedOf({bottom, puffSize});
    vapour(canvas, {VISTA_LEFT, -20, VISTA_RIGHT, bottom + 70},
           {.tones = tones, .light = {-0.4, 1}, .reach = 34, .relief = 11}, [&](Vec2 point) {
               // This is 1 at the sun break and falls to 0 at 430 units to either side.
               const double opening = smoothStep(430, 0, std::abs(point.x - SUN_BREAK.x));
               // Subtracting lifts the edge, as y grows downwards: a `bottom` of 230 becomes 145
               // at the break, before the swell makes it wander.
               const double edge = bottom - 85 * opening + 34 * swell({point.x / 240, 0.5}, 2, seed);
               // The first term grows with height above the edge and stops at 0.75, reached 97.5
               // units up, so the billows still count deep inside the cloud. The extra division by
               // 1.9 makes the puffs wider than they are tall.
               return std::min(0.75, (edge - point.y) / 130) +
                      0.7 * (billows({point.x / puffSize / 1.9, point.y / puffSize}, 4, seed) - 0.72);
           });
}

/// A range of ambas: level tops and pinnacles that step down in cliffs to the gorges.
void ambas(Canvas& canvas, double base, double height, double spacing, double haze) {
    const std::uint32_t seed = seedOf({base, height});
    // Turns smooth noise into level tops and cliffs: the first number is the noise, the second the
    // share of the full height. From -0.1 to -0.04 the land climbs 0.22, a cliff, while the much
    // longer stretch from -0.04 to 0.14 adds just 0.12, a terrace.
    const Points steps{{-0.7, 0}, {-0.1, 0.22}, {-0.04, 0.44}, {0.14, 0.56}, {0.21, 0.9}, {0.6, 1}};
    const Stops cliffs = evenly({rgb(0x28304c), rgb(0x54485c), rgb(0xac8468), rgb(0xf0c888)});
    const Stops pasture = evenly({rgb(0x1c3440), rgb(0x305848), rgb(0x648448), rgb(0xc8c060)});
    paintTerrain(canvas,
                 {.area = {VISTA_LEFT, base - height - 30, VISTA_RIGHT, base},
                  .depth = 200,
                  .tilt = 0.13,
                  .sun = {-1, -0.55},
                  .height =
                      [&](Vec2 place) {
                          const double land = swell({place.x / spacing, place.y / spacing * 1.4}, 5, seed);
                          // The subtraction takes a whole 1 off the noise at place.y 0 and nothing
                          // from 110 on, which pushes the land along that edge down the profile
                          // towards its lowest step.
                          return height * profileAt(steps, land - smoothStep(110, 0, place.y));
                      },
                  .colour =
                      [&](const Slope& slope) {
                          // Dividing the height by 5 and x by 90 makes the noise change fast up
                          // the slope and slowly along it, which gives level beds of rock.
                          const double strata = swell({slope.place.x / 90, slope.height / 5}, 2, seed);
                          // Land within 100 units of x = 470 gets 1.25 times its light and land
                          // 620 or more away gets 0.6, so one stretch of the range stands in the
                          // sun.
                          const double sunshine = mix(0.6, 1.25, smoothStep(620, 100, std::abs(slope.place.x - 470)));
                          const double tone = terraced(sunshine * slope.light + 0.1 * strata, 4);
                          // Pasture lies on slopes up to a steepness of 0.45 and bare cliff from
                          // 0.62, with a blend between them. Both take the same tone, so light and
                          // shade run on across the border.
                          const Colour land = mix(colourAt(pasture, tone), colourAt(cliffs, tone),
                                                  smoothStep(0.45, 0.62, slope.steepness));
                          // Haze thickens downwards. With a height of 175 and a haze of 0.28, land
                          // above 105 keeps 0.28, and the mix rises to 0.85 at a height of -10.
                          return mix(land, RAIN_HAZE, mix(haze, 0.85, smoothStep(0.6 * height, -10, slope.height)));
                      }});
}

// The drops share one angle and differ in length. Their alpha is 0 at x = 520 and reaches 0.2 at
// 820, so the shower has no hard left edge over the sunlit side.
void rain(Canvas& canvas) {
    Dice dice(2);
    for (int drop = 0; drop < 500; ++drop) {
        const Vec2 top = dice.within({520, 150, VISTA_RIGHT, 470});
        canvas.stroke(polyline({top, top + polar(dice.between(18, 44), 107)}),
                      rgb(0xc8d4e8, 0.2 * smoothStep(520, 820, top.x)), 0.8);
    }
}

void sky(Canvas& canvas) {
    canvas.flood(wash(60, 380, {rgb(0x303c58), rgb(0x587088), rgb(0xa0b0a8), RAIN_HAZE}));
    canvas.flood(halo(SUN_BREAK + Vec2{0, 40}, 440, rgb(0xffe0a0, 0.95)));
    shadeArea(canvas, {600, 150, VISTA_RIGHT, 400}, [](Vec2 point) {
        // Adding 0.3 of y to x slants the curtains, and dividing y by 900 against 34 for x draws
        // the noise out into long streaks.
        const double curtain = 0.5 + 0.5 * swell({(point.x + 0.3 * point.y) / 34, point.y / 900}, 4, 3);
        return rgb(0x344058, 0.75 * curtain * smoothStep(600, 850, point.x));
    });
    // The bolt starts at y = 150, well above the cloud edge near 230, and is painted before the
    // ceiling so that the cloud hides where it begins.
    lightningBolt(canvas, {{745, 150}, {700, 360}, 3, rgb(0x98b0ff), 11, 7});
    ambas(canvas, 410, 125, 170, 0.55);
    lightShafts(canvas, SUN_BREAK - Vec2{110, 170}, 38, 100, 620, rgb(0xffe8b0, 0.42));
    stormCeiling(canvas, 230, 52, STORM);
    // Repeats the ceiling in warm tones on a layer of its own, then keeps just the part under the
    // halo, so the clouds glow near the break. The arguments 230 and 52 must match the call
    // before; otherwise the seed changes and the lit puffs no longer lie on the dark ones.
    canvas.layer(1, Blend::Over, [&] {
        stormCeiling(canvas, 230, 52, SUNLIT_STORM);
        canvas.layer(1, Blend::Keep, [&] { canvas.flood(halo(SUN_BREAK, 480, WHITE)); });
    });
    stormCeiling(canvas, 125, 80, evenly({rgb(0x101426), rgb(0x1e2440), rgb(0x303654), rgb(0x505474)}));
    // Lays mist over the foot of the far range before the near range is painted in front. Fading
    // from the same colour at alpha 0 keeps the hue steady through the blend.
    canvas.flood(wash(365, 408, {RAIN_HAZE.withAlpha(0), RAIN_HAZE}));
    ambas(canvas, 520, 175, 260, 0.28);
    rain(canvas);
    Dice dice(7);
    flock(canvas, dice, {400, 215, 540, 270}, 5, rgb(0x282c40));
}

void clouds(Canvas& canvas) {
    // The first element has to name Bounds, because a list of bare braces gives the loop no type
    // to deduce.
    for (const Bounds& cloud : {Bounds{-370, -10, 110, 150}, {190, -16, 560, 84}, {600, 6, 1130, 160}})
        cumulus(canvas, cloud,
                {.tones = evenly({rgb(0x14182c), rgb(0x242a48), rgb(0x404868), rgb(0x787c98)}),
                 .light = {-1, -0.5},
                 .edge = 0.1});
}

/// A cliff through `corners`, with its edge broken into steps.
void rockFace(Canvas& canvas, const Points& corners, Colour colour) {
    // Seeding from the first corner gives the cliff the same broken edge in the shadow pass and in
    // the real one.
    Dice dice(seedOf(corners.front()));
    Points edge;
    // Points at GROUND_TOP or lower on the canvas are left where they are, so the foot of the
    // cliff stays straight while the rest shifts by up to 9 across and 8 up or down.
    for (const Vec2 point : polygon(corners).spaced(60))
        edge.push_back(point + (point.y < GROUND_TOP ? dice.within({-9, -8, 9, 8}) : Vec2{}));
    rock(canvas, polygon(edge), {62, 96}, colour, STYLE);
}

// One flared arm, drawn upwards from the origin with a notched end, is placed at four right
// angles. The arm is 1 unit long, so `size` is the reach from the centre: 20 gives a cross about
// 40 across.
Shape cross(Vec2 centre, double size) {
    const Shape arm = path("M-0.1 0 L-0.1 -0.5 L-0.32 -1 L0 -0.86 L0.32 -1 L0.1 -0.5 L0.1 0 Z");
    Shape arms;
    for (const double angle : {0, 90, 180, 270})
        arms += arm.placed({centre, angle, size});
    return arms;
}

// The recess comes last and covers the inner half of the 7-wide stroke, leaving 3.5 as a frame.
// The opening is 42 high and the cross above it starts about 45 up, just clear of the tip.
void ogeeWindow(Canvas& canvas, Vec2 sill) {
    const Shape opening = path("M-9 0 L-9 -20 C-16 -30 -3 -32 0 -42 C3 -32 16 -30 9 -20 L9 0 Z").moved(sill);
    canvas.stroke(opening, lit(TUFF, 0.2), 7);
    canvas.fill(cross(sill - Vec2{0, 52}, 7), lit(TUFF, 0.3));
    recess(canvas, opening, wash(sill.y - 40, sill.y, {rgb(0x38181c), rgb(0xe08c34)}), STYLE);
}

/// A door or blind window whose frame has the square beam ends of the old timber style.
void framedOpening(Canvas& canvas, const Bounds& area, Colour stone, const Paint& inside) {
    // The frame scales with the width. A door 44 wide has beams of 8.8 and a stroke of 13.2, of
    // which the 6.6 outside the opening stays in sight.
    const double beam = area.width() / 5;
    canvas.stroke(box(area), lit(stone, 0.12), 1.5 * beam);
    recess(canvas, box(area), inside, STYLE);
    for (const double x : {area.xMin - beam / 2, area.xMax + beam / 2})
        for (const double y : {area.yMin - beam / 2, area.yMax - beam / 2})
            ledge(canvas, {x - 0.6 * beam, y - 0.6 * beam, x + 0.6 * beam, y + 0.6 * beam}, lit(stone, 0.15), STYLE);
}

/// One arm of the cross-shaped church, in three storeys.
void churchArm(Canvas& canvas, const Bounds& face, Colour stone) {
    wall(canvas, box(face), stone, STYLE, [&] {
        shadeArea(canvas, face, [&](Vec2 point) {
            // The narrow x scale makes vertical streaks, and the last term thins them with depth:
            // 260 units below the top it has taken a full 1 off, so the lichen gathers at the head
            // of the wall.
            const double run = swell({point.x / 13, point.y / 70}, 4, 12) - (point.y - face.yMin) / 260;
            return LICHEN.withAlpha(0.5 * smoothStep(-0.1, 0.1, run));
        });
    });
    for (const double share : {0.0, 0.05, 0.4, 0.62}) {
        const double y = mix(face.yMin, face.yMax, share);
        ledge(canvas, {face.xMin - 4, y - 2, face.xMax + 4, y + 5}, lit(stone, 0.08), STYLE);
    }
    // A sill at 0.35 leaves room for the window and its cross, 59 units in all, between the ledges
    // at 0.05 and 0.4. Check this fit when changing the height of an arm.
    ogeeWindow(canvas, {face.center().x, mix(face.yMin, face.yMax, 0.35)});
}

// The side arms go first because the front arm overlaps them: theirs begin 56 from the centre and
// the front one reaches 60.
void crossChurch(Canvas& canvas, double x) {
    for (const double side : {-1, 1}) {
        const double middle = x + 102 * side;
        churchArm(canvas, {middle - 46, 212, middle + 46, 500}, shaded(TUFF, side < 0 ? 0.08 : 0.3));
        framedOpening(canvas, {middle - 11, 428, middle + 11, 458}, shaded(TUFF, 0.2), shaded(TUFF, 0.6));
    }
    // The shadow that the front arm throws on the right-hand one, widening towards the ground. It
    // must come before the front arm, which hides its straight edge.
    canvas.fill(polygon({{x + 58, 212}, {x + 72, 212}, {x + 92, 500}, {x + 58, 500}}), SHADE.withAlpha(0.3));
    churchArm(canvas, {x - 60, 196, x + 60, 504}, TUFF);
    canvas.fill(cross({x, 354}, 20), shaded(TUFF, 0.5));
    framedOpening(canvas, {x - 22, 416, x + 22, 500}, TUFF, wash(416, 500, {rgb(0x28101c), rgb(0xc86c28)}));
    for (int step = 0; step < 3; ++step)
        ledge(canvas, {x - 158 - 9.0 * step, 496 + 9.0 * step, x + 158 + 9.0 * step, 505 + 9.0 * step},
              shaded(TUFF, 0.1), STYLE);
}

/// A front with a row of pillars, cut back into a cliff.
void cliffChurch(Canvas& canvas, double left, int bays) {
    const double bay = 74;
    const double right = left + bay * bays;
    recess(canvas, box(left - 12, 262, right + 12, 512), shaded(TUFF, 0.45), STYLE);
    for (int i = 0; i < bays; ++i) {
        const double x = left + bay * (i + 0.5);
        ogeeWindow(canvas, {x, 378});
        recess(canvas, archway({x, 510}, 36, 96), wash(414, 510, {rgb(0x200c18), rgb(i % 2 ? 0xb86024 : 0x48201c)}),
               STYLE);
    }
    // The pillars stand on the borders between bays, one more than there are bays, so three bays
    // from x = 70 put them at 70, 144, 218 and 292. The beam painted next covers their tops.
    for (double x = left; x <= right; x += bay) {
        wall(canvas, box(x - 10, 290, x + 10, 514), TUFF, STYLE);
        ledge(canvas, {x - 15, 296, x + 15, 306}, TUFF, STYLE);
        ledge(canvas, {x - 14, 506, x + 14, 518}, TUFF, STYLE);
    }
    wall(canvas, box(left - 18, 264, right + 18, 296), TUFF, STYLE, [&] {
        for (double x = left; x <= right; x += bay / 3)
            canvas.fill(cross({x, 281}, 8), shaded(TUFF, 0.5));
    });
    ledge(canvas, {left - 24, 258, right + 24, 266}, lit(TUFF, 0.1), STYLE);
}

/// A needle of granite carved as a tower of many storeys, with a false door at its foot.
void stela(Canvas& canvas, Vec2 foot, double height, double lean) {
    // The tower is drawn standing on the origin in units of 400 to the full height and scaled as a
    // whole, so a height of 250 means a scale of 0.625.
    canvas.placed({foot, lean, height / 400}, [&] {
        const Shape needle = path("M-34 0 L-25 -352 Q-19 -359 -25 -365 Q-19 -372 -26 -378 Q0 -402 26 -378 Q19 -372 25 "
                                  "-365 Q19 -359 25 -352 L34 0 Z");
        cel(canvas, path("M30 0 L43 -3 L32 -352 L32 -380 L20 -384 Z"), shaded(GRANITE, 0.5), STYLE);
        wall(canvas, needle, GRANITE, {.depth = 9, .ink = 2.5, .light = {-1, -0.1}, .rim = 0.55}, [&] {
            // Gives eight storeys, at y from -92 down to -344 in steps of 36, clear of the false
            // door below and the rounded head above.
            for (double y = -92; y > -350; y -= 36) {
                // Follows the taper of the needle, so the fittings keep between 4 and 5 units
                // inside its edge: 26.8 at the lowest storey and 20.8 at the highest.
                const double half = 29 + y / 42;
                canvas.fill(box(-34, y + 19, 34, y + 21), SHADE.withAlpha(0.4));
                for (const double across : {-0.8, -0.27, 0.27, 0.8})
                    cel(canvas, circle({across * half, y + 14}, 2.6), lit(GRANITE, 0.2), {.depth = 0, .ink = 1.2});
                for (const double side : {-0.5, 0.5}) {
                    const Vec2 window{side * half, y};
                    canvas.fill(box(-5.5, -9, 5.5, 8).moved(window), SHADE.withAlpha(0.55));
                    canvas.stroke(path("M0 -9 L0 8 M-5.5 -2 L5.5 -2").moved(window), GRANITE, 1.6);
                }
            }
            framedOpening(canvas, {-11, -56, 11, -10}, GRANITE, shaded(GRANITE, 0.3));
            canvas.fill(archway({0, -360}, 26, 20), rgb(0xb89c58));
        });
        ledge(canvas, {-44, -8, 44, 5}, GRANITE, STYLE);
    });
}

void giantLobelia(Canvas& canvas, Vec2 foot, double height) {
    const Vec2 head = foot + Vec2{6 * noise(foot), -height};
    pole(canvas, foot, head, 9, HIGHLAND.bark, STYLE);
    // The upside-down rosette of dry leaves goes under the green one, which hides where its leaves
    // meet.
    canvas.placed({head, 180}, [&] { rosette(canvas, {}, 24, 45, {evenly({rgb(0x30241c), rgb(0x846440)})}); });
    rosette(canvas, head, 42, 105, HIGHLAND);
}

// Runs once for the shadow and once for the picture, so anything added here must not draw on dice
// shared between the two runs, or the shadow will stop matching.
void monuments(Canvas& canvas) {
    rockFace(canvas,
             {{-30, 70}, {120, 84}, {200, 130}, {330, 160}, {372, 240}, {400, 380}, {470, 440}, {500, 512}, {-30, 512}},
             shaded(TUFF, 0.15));
    rockFace(canvas,
             {{2030, 100}, {1900, 120}, {1840, 210}, {1790, 300}, {1500, 380}, {1440, 450}, {1400, 512}, {2030, 512}},
             shaded(TUFF, 0.25));
    cliffChurch(canvas, 70, 3);
    crossChurch(canvas, 1690);
    stela(canvas, {590, 514}, 250, -2);
    stela(canvas, {700, 518}, 420, 0);
    stela(canvas, {1215, 514}, 210, 5);
    stela(canvas, {1315, 518}, 350, 0);
}

void puddle(Canvas& canvas, Vec2 centre, Vec2 radii) {
    Points shore;
    for (double angle = 0; angle < 360; angle += 24) {
        // The noise is read at the angle and the centre's x, so puddles at different x get
        // different shores without using any dice.
        const Vec2 spot = polar(1 + 0.3 * noise({angle / 30, centre.x}), angle);
        shore.push_back(centre + Vec2{spot.x * radii.x, spot.y * radii.y});
    }
    canvas.stroke(blob(shore), SHADE.withAlpha(0.2), 6);
    canvas.clipped(blob(shore), [&] {
        canvas.flood(wash(centre.y - radii.y, centre.y + radii.y, {rgb(0xa8a8a0), rgb(0x546480)}));
        ripples(canvas, blob(shore).bounds(), 12, 50, rgb(0xe0dcc8, 0.5));
    });
}

void foreground(Canvas& canvas) {
    // The boulders and the puddles roll the same dice in turn, so a change to the boulder loop
    // also changes the widths of the puddles.
    Dice dice(12);
    for (double x = 450; x < 1450; x += dice.between(25, 80))
        boulder(canvas, {x, GROUND_TOP + 4}, {dice.between(50, 110), dice.between(16, 38)}, rgb(0x6c5c60), STYLE);
    // Paved after the boulders, whose feet reach 4 units below GROUND_TOP, so that the paving cuts
    // them off cleanly.
    pave(canvas, {.top = GROUND_TOP,
                  .slab = {74, 10},
                  .tones = evenly({rgb(0xa8907c), rgb(0x8c7874), rgb(0x4c4054)}),
                  .wear = 4});
    shadeArea(canvas, {0, GROUND_TOP, STAGE_LENGTH, GROUND_BOTTOM}, [](Vec2 point) {
        // The second term adds 1 at GROUND_TOP and nothing from y = 540 on, so turf closes over
        // the back of the paving and breaks into patches towards the front.
        const double turf = swell({point.x / 130, point.y / 22}, 5, 50) + smoothStep(540, GROUND_TOP, point.y);
        return colourAt(HIGHLAND.leaves, 0.4 + 0.2 * terraced(turf, 3)).withAlpha(0.9 * smoothStep(0.4, 0.48, turf));
    });
    for (const Vec2 centre : Points{{330, 580}, {820, 560}, {1130, 622}, {1560, 572}})
        puddle(canvas, centre, {dice.between(60, 100), 9});
    groundPool(canvas, {1000, 550}, {620, 70}, rgb(0xffd890, 0.22));
    castShadow(canvas, 518, {0.6, 0.22}, SHADE.withAlpha(0.24), [&] { monuments(canvas); });
    monuments(canvas);
    // Points serves here as a list of pairs: the first number is the position and the second the
    // height of the plant.
    for (const auto& [x, height] : Points{{470, 96}, {515, 52}, {815, 66}, {1120, 44}, {1420, 104}, {1925, 120}})
        giantLobelia(canvas, {x, 520}, height);
    // The feet lie a few units below the skylines given to rockFace in monuments(), so the bushes
    // root in the cliff tops. Move them along with those corners.
    for (const Vec2 foot : Points{{60, 84}, {150, 108}, {290, 160}, {1900, 128}, {1970, 114}})
        bush(canvas, foot, {110, 44}, 7, HIGHLAND);
    grass(canvas, {340, 512, 1520, 528}, 330, 18, HIGHLAND.leaves);
    for (const double x : {420, 640, 880, 1060, 1270, 1470, 1890})
        blossoms(canvas, {x, 514}, {46, 10}, 26, rgb(0xf8c820));
    for (const double x : {340, 1630, 1750})
        brazier(canvas, {x, 532}, 66, STYLE);
    grass(canvas, {0, 644, STAGE_LENGTH, 660}, 120, 30, HIGHLAND.leaves);
}

} // namespace

StagePainting ethiopiaPainting() {
    return {{"sky", sky}, {"clouds", clouds}, {"foreground", foreground}};
}

} // namespace art
