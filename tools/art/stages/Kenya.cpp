// The savanna at sunset: the snow-capped mountain, game at a waterhole, and a herders' camp between two carved posts.
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

// Paints a savanna sunset through painters for sky, clouds, mountain, plain and foreground, and a
// carved post on a canvas of its own; kenyaPainting hands them over by name. SUN is the shared
// anchor: the disc, its rays, the warm tinge on the mountain and the glitter on the water are all
// placed by it. Near things are lit from the right and edged in orange. What stands in the
// foreground is painted first as a shadow and then in full, and so must look the same on both
// runs.
constexpr Vec2 SUN{790, 338};
// The mountain is painted down to y = 417, 8 units below this line, so the two overlap and leave
// no gap at the horizon.
constexpr double PLAIN_TOP = 409;
constexpr Colour OCHRE = rgb(0xa8442a);
constexpr CelStyle STYLE{
    .depth = 5, .ink = 2, .light = {1, -0.5}, .rim = 0.55, .inkColour = rgb(0x34141e), .rimColour = rgb(0xffb454)};

// Four of the five tones are dark and the last is orange, so the trees read as silhouettes with
// light caught on their edges.
const Greenery THORN{
    evenly({rgb(0x24142a), rgb(0x2e1e2c), rgb(0x3e2c2c), rgb(0x62442c), rgb(0xc87430)}), rgb(0x3c1e24), {0.7, -1}};
const Stops DRY_GRASS = evenly({rgb(0x5a2a28), rgb(0x9c5428), rgb(0xd88c34), rgb(0xffcc66)});
// Here the light points downwards, because the sun is lower than the clouds: the warm tones gather
// on their bellies and the purple ones on top.
const VapourLook LIT_FROM_BELOW{.tones =
                                    evenly({rgb(0x4a2468), rgb(0x863270), rgb(0xdc586c), rgb(0xff9a60), rgb(0xffd488)}),
                                .light = {0.5, 1},
                                .reach = 16,
                                .relief = 3,
                                .edge = 0.1};

void sky(Canvas& canvas) {
    canvas.flood(
        wash(-40, 410, {rgb(0x221c58), rgb(0x4e2a74), rgb(0x9a3874), rgb(0xdc5a5c), rgb(0xf98c46), rgb(0xffc664)}));
    // The rays fill the angles from 178 to 360 degrees, the half circle above the sun, as y grows
    // downwards. The disc is painted afterwards and covers the point where they meet.
    lightShafts(canvas, SUN, 178, 360, 760, rgb(0xffc880, 0.17));
    sunDisc(canvas, SUN, 46, rgb(0xffc850));
    // The area runs 200 units past both sides of the view, so the ends of the streaks fall out of
    // sight.
    streakClouds(canvas, {VISTA_LEFT - 200, 150, VISTA_RIGHT + 200, 290}, 0.42,
                 {.tones = evenly({rgb(0xa03c70), rgb(0xd8546a), rgb(0xff9458), rgb(0xffdc90)}),
                  .light = {0.5, 1},
                  .reach = 12,
                  .relief = 3,
                  .edge = 0.14});
    // Both wisps cross the disc, which spans y 292 to 384, and so have to be painted after it.
    for (const Points& wisp : {Points{{690, 352}, {790, 349}, {930, 353}}, Points{{760, 364}, {850, 362}, {1010, 367}}})
        canvas.fill(brushStroke(wisp, 5), rgb(0xf88c48, 0.85));
    Dice dice(3);
    flock(canvas, dice, {610, 240, 760, 300}, 9, rgb(0x5a2444));
}

void clouds(Canvas& canvas) {
    streakClouds(canvas, {-314, 13, 943, 184}, 0.56, LIT_FROM_BELOW);
}

/// A worn volcano: a cone with the given side, furrowed by gullies that run down from its summit.
double volcano(Vec2 offset, const Points& side, double furrows) {
    // Stretching y by 1.9 makes the cone's footprint that much shorter in depth than across.
    const double distance = std::hypot(offset.x, 1.9 * offset.y);
    // The direction from the summit, which spreads the gullies like a fan. Moving the centre by 30
    // keeps the angle defined at the summit itself, and the swell bends the gullies so that they
    // do not run dead straight.
    const double bearing = std::atan2(offset.x, 30 - 1.9 * offset.y) + 0.07 * swell(offset * 0.012, 2, 4);
    const double height = profileAt(side, distance);
    // The smaller of height and distance sets the depth of the furrows, so they vanish both at the
    // summit, where the distance is 0, and at the foot, where the height is. On the main peak they
    // are deepest about 140 units out.
    return height + furrows * std::min(height, distance) * (ridges({bearing * 3.4, distance / 170}, 4, 12) - 0.55);
}

void mountain(Canvas& canvas) {
    // Pairs of distance from the centre and height. The rim at 52 stands 2 higher than the middle,
    // which leaves the summit broad and slightly hollow instead of pointed.
    const Points mainPeak{{0, 200}, {52, 202}, {84, 188}, {135, 142}, {230, 92}, {380, 42}, {560, 8}, {700, 0}};
    const Points lesserPeak{{0, 140}, {26, 122}, {80, 84}, {220, 44}, {420, 0}};
    const Stops rock = evenly({rgb(0x4c3478), rgb(0x74407e), rgb(0xb85878), rgb(0xf08870)});
    const Stops snow = evenly({rgb(0x9484c8), rgb(0xe0a8c8), rgb(0xffdcc8), rgb(0xfff4dc)});
    paintTerrain(canvas,
                 {.area = {VISTA_LEFT, 192, VISTA_RIGHT, 417},
                  .depth = 310,
                  .tilt = 0.045,
                  .sun = {1, -0.3},
                  .height =
                      [&](Vec2 place) {
                          // Taking the highest of the three lets both cones rise out of one
                          // rolling plain: where a slope sinks below the swell of the ground, the
                          // ground takes over.
                          return std::max({volcano(place - Vec2{345, 290}, mainPeak, 0.17),
                                           volcano(place - Vec2{20, 270}, lesserPeak, 0.3),
                                           11 + 13 * swell({place.x / 190, place.y / 70}, 3, 8)});
                      },
                  .colour =
                      [&](const Slope& slope) {
                          // The snow line wavers round 156. The main peak, 202 high, rises well
                          // past it, while the lesser one stops at 140 and can catch snow just
                          // where the line dips.
                          const double snowLine = 156 + 30 * swell({slope.place.x / 15, slope.place.y / 34}, 3, 2);
                          const double tone = terraced(1.3 * slope.light, 4);
                          // Snow and rock share one tone, so a lit ridge stays lit where it passes
                          // from one to the other.
                          const Colour land = colourAt(slope.height > snowLine ? snow : rock, tone);
                          return mix(land, rgb(0xe87c64), 0.85 * smoothStep(135, -15, slope.height));
                      }});
    tinge(canvas, halo(SUN, 330, rgb(0xffb45c, 0.7)));
}

void game(Canvas& canvas) {
    const Shape giraffe =
        path("M-20 0 L-21 -20 L-19 -34 Q-23 -44 -16 -49 L2 -57 Q9 -62 22 -93 L22 -100 L24 -96 L26 -100 L27 -95 L37 -89 "
             "Q37 -86 34 -86 L27 -88 Q19 -66 13 -50 Q13 -42 10 -38 L11 -20 L13 0 L10.5 0 L7.5 -20 L6 -33 L3 -19 L1 0 "
             "L-1.5 0 L0 -20 L0 -37 L-10 -36 L-13 -21 L-10 0 L-12.5 0 L-16 -21 L-15 -30 L-18 -19 L-17.5 0 Z");
    const Shape elephant =
        path("M-30 0 L-31 -22 Q-36 -44 -18 -47 Q-6 -45 4 -49 Q12 -53 18 -50 Q30 -51 33 -38 Q35 -31 35 -27 L43 -25 "
             "L36 -24 L36 -14 Q36 -8 40 -7 L39 -4 Q32 -5 32 -14 Q31 -24 26 -28 Q20 -24 16 -27 L15 -16 L18 0 L10 0 "
             "L7 -14 L5 0 L-3 0 L-2 -19 L-15 -20 L-15 -12 L-12 0 L-20 0 L-22 -11 L-23 0 Z");
    // The animals are joined into one shape with their feet on y = 0 before placing, so each
    // placement names the ground it stands on. Painting them together without ink keeps the herd a
    // single silhouette.
    const Shape herd = giraffe.placed({{668, 470}, 0, 0.78}) + giraffe.placed({{722, 464}, 0, 0.5}) +
                       giraffe.placed({{935, 466}, 0, 0.72, true}) + elephant.placed({{300, 462}, 0, 0.85}) +
                       elephant.placed({{246, 463}, 0, 0.42}) + elephant.placed({{190, 459}, 0, 0.72}) +
                       elephant.placed({{120, 455}, 0, 0.6});
    cel(canvas, herd, rgb(0x74323e),
        {.depth = 3.5, .ink = 0, .shadow = 0.15, .rim = 0.7, .rimColour = STYLE.rimColour});
}

void plain(Canvas& canvas) {
    earth(canvas, {VISTA_LEFT, PLAIN_TOP, VISTA_RIGHT, GROUND_TOP + 20},
          evenly({rgb(0xe0805a), rgb(0xdc8a44), rgb(0xc87434), rgb(0xa8582c)}));
    const Shape waterhole = blob({{560, 440},
                                  {640, 434},
                                  {690, 427},
                                  {860, 426},
                                  {1040, 432},
                                  {950, 439},
                                  {985, 447},
                                  {860, 456},
                                  {740, 453},
                                  {670, 446}});
    // A soft brown edge, shifted down by a unit, is laid before the water; the clipped surface
    // then covers its inner part and leaves a damp bank.
    glow(canvas, waterhole.moved({0, 1}), rgb(0x74482c), 7);
    canvas.clipped(waterhole, [&] {
        canvas.flood(wash(426, 456, {rgb(0xffd880), rgb(0xf8905c)}));
        // The bright ripples span 40 units to either side of SUN.x, so the reflection lies
        // straight below the disc. They move with SUN, but the shape of the waterhole does not.
        ripples(canvas, {SUN.x - 40, 427, SUN.x + 40, 456}, 50, 50, rgb(0xfff8d8));
        ripples(canvas, {560, 430, 1040, 456}, 50, 60, rgb(0xd8606c, 0.6));
    });
    Dice dice(14);
    // Three rows from far to near: the trees get fewer, taller and less hazy as their feet move
    // down the canvas.
    for (const auto& [footY, count, haze] : {std::tuple{414.0, 26, 0.68}, {426.0, 9, 0.5}, {452.0, 4, 0.3}}) {
        // The values are copied in under their own names because C++17 does not let a lambda
        // capture structured bindings directly.
        tinged(canvas, rgb(0xd86c58, haze), [&, footY = footY, count = count] {
            for (int i = 0; i < count; ++i) {
                // Gives each tree its own equal slice of the width and a random place within it,
                // so a row looks irregular without crowding or wide gaps.
                const Vec2 foot{mix(VISTA_LEFT, VISTA_RIGHT, (i + dice.between(0, 1)) / count), footY};
                // Keeps the view of animals and water open. The row at 414 passes both tests
                // untouched, the one at 426 skips x from 500 to 1050, and the one at 452 skips
                // from 40 to 1050.
                const bool amongTheGame = footY > 440 && foot.x > 40 && foot.x < 1050;
                const bool atTheWater = footY > 420 && foot.x > 500 && foot.x < 1050;
                if (amongTheGame || atTheWater)
                    continue;
                // Size grows with the distance below y = 392, which acts as the vanishing line: a
                // tree is 13 to 22 high in the first row and 36 to 60 in the last.
                acacia(canvas, foot, (footY - 392) * dice.between(0.6, 1), THORN);
                bush(canvas, foot + Vec2{dice.between(20, 60), -2}, Vec2{0.7, 0.2} * (footY - 392), 2.5, THORN);
            }
        });
    }
    game(canvas);
    // This grass comes after the animals and hides their feet, so that they stand in it.
    tinged(canvas, rgb(0xd87c48, 0.4), [&] {
        grass(canvas, {VISTA_LEFT, 462, VISTA_RIGHT, 515}, 1100, 11, DRY_GRASS);
    });
}

// The measures come from the width, so a hut can be scaled by one number, apart from the painted
// band and the shade. The eaves hang 0.34 of the width above the foot, just below the top of the
// wall at 0.36, and reach past it on both sides.
void herdersHut(Canvas& canvas, Vec2 foot, double width) {
    const Bounds area{foot.x - width / 2, foot.y - 0.36 * width, foot.x + width / 2, foot.y};
    wall(canvas, roundedBox(area.xMin, area.yMin - 10, area.xMax, area.yMax, 7), rgb(0x96502e), STYLE, [&] {
        triangleBand(canvas, {area.xMin, foot.y - 24, area.xMax, foot.y - 13}, 13, {rgb(0x64281e), rgb(0xd09c68)});
        roundness(canvas, area, STYLE);
        canvas.flood(wash(area.yMin, area.yMin + 26, {SHADE.withAlpha(0.7), SHADE.withAlpha(0)}));
    });
    recess(canvas, archway(foot + Vec2{0.12 * width, 0}, 0.19 * width, 0.3 * width),
           wash(area.yMin, foot.y, {rgb(0x24101c), rgb(0x8c3418)}), STYLE);
    thatch(canvas, {foot.x, foot.y - 0.74 * width}, 0.4 * width, 5, 0.62 * width, rgb(0xc0823c), STYLE);
}

void stockade(Canvas& canvas, double left, double right) {
    // Seeded from its two ends, so the stakes of the shadow and those of the picture coincide.
    Dice dice(seedOf({left, right}));
    for (double x = left; x < right; x += dice.between(6, 11))
        pole(canvas, {x, 514}, {x + dice.between(-8, 8), dice.between(448, 472)}, 5, rgb(0x64342a), STYLE);
    // Both rails lie below 472, the lowest that the top of a stake can be, so they cross every
    // stake.
    for (const double y : {480.0, 498.0})
        canvas.stroke(hangingLine({left - 4, y}, {right, y}, 2), rgb(0x44202a), 2.5);
}

void shieldAndSpears(Canvas& canvas, Vec2 foot) {
    for (const double lean : {-1, 1}) {
        // Each spear leans over to the side opposite its foot. The two cross about 56 units up,
        // where the shield, centred at 52 and painted after them, hides the crossing.
        const Vec2 top = foot + Vec2{26 * lean, -128};
        pole(canvas, foot - Vec2{20 * lean, 0}, top, 3, rgb(0x6a3a24), STYLE);
        cel(canvas, leaf(top, top + Vec2{12 * lean, -34}, 8), rgb(0xc8a8a0), {.depth = 2, .ink = 1.5});
    }
    const Vec2 centre = foot - Vec2{0, 52};
    cel(canvas, path("M0 -46 C32 -24 32 24 0 46 C-32 24 -32 -24 0 -46 Z").moved(centre), rgb(0xe0b890), STYLE, [&] {
        // The oval is mirrored about x = 0 first and moved afterwards. The other way round, its
        // twin would land on the far side of the canvas origin.
        canvas.fill(oval({-24, 0}, 17, 30).withMirrorImage().moved(centre), OCHRE);
        canvas.fill(oval({-24, 0}, 8, 17).withMirrorImage().moved(centre), INK);
        for (double y = -36; y <= 36; y += 12)
            canvas.fill(diamond(centre + Vec2{0, y}, 4, 6), INK);
    });
}

void baobab(Canvas& canvas, Vec2 foot) {
    // Works on a copy, so the paler bark stays with the baobab and the thorn trees keep their own.
    Greenery leaves = THORN;
    leaves.bark = rgb(0x74403c);
    paintTree(canvas,
              {.foot = foot,
               .crown = {foot.x - 92, foot.y - 176, foot.x + 92, foot.y - 104},
               .girth = 36,
               .boughs = 15,
               .boughRadii = {17, 7},
               .leafSize = 3.5,
               .bareTrunk = 0.6},
              leaves);
}

// Goes roughly from back to front and is run twice by foreground(), for the shadow and for the
// picture, so it takes no dice from outside.
void standingThings(Canvas& canvas) {
    const Colour granite = rgb(0x8c5450);
    acacia(canvas, {330, 520}, 400, THORN);
    boulder(canvas, {215, 518}, {210, 150}, granite, STYLE);
    boulder(canvas, {395, 524}, {130, 70}, granite, STYLE);
    boulder(canvas, {290, 528}, {96, 48}, lit(granite, 0.1), STYLE);
    bush(canvas, {480, 520}, {110, 52}, 5, THORN);
    baobab(canvas, {720, 516});
    boulder(canvas, {1010, 520}, {64, 28}, granite, STYLE);
    bush(canvas, {1075, 517}, {80, 36}, 5, THORN);
    acacia(canvas, {1545, 514}, 345, THORN);
    stockade(canvas, 1400, 1900);
    herdersHut(canvas, {1790, 520}, 190);
    herdersHut(canvas, {1610, 518}, 140);
    shieldAndSpears(canvas, {1470, 526});
    clayPot(canvas, {1690, 528}, 34, OCHRE, STYLE);
    clayPot(canvas, {1716, 531}, 22, rgb(0xb87434), STYLE);
}

void foreground(Canvas& canvas) {
    earth(canvas, {0, GROUND_TOP, STAGE_LENGTH, GROUND_BOTTOM},
          evenly({rgb(0xb46430), rgb(0xdc9048), rgb(0xcc783c), rgb(0x9c4c34), rgb(0x5c2a2c)}));
    ripples(canvas, {0, 535, STAGE_LENGTH, 650}, 170, 50, rgb(0x6c3028, 0.3));
    pebbles(canvas, {0, 535, STAGE_LENGTH, 650}, 150, rgb(0xa8643c), STYLE.light);
    grass(canvas, {0, GROUND_TOP + 1, STAGE_LENGTH, 520}, 620, 26, DRY_GRASS);
    // The shadow leans to the left, away from the light on the right, and must be laid before the
    // things that cast it.
    castShadow(canvas, 520, {-0.55, 0.24}, SHADE.withAlpha(0.27), [&] { standingThings(canvas); });
    standingThings(canvas);
    // The first grass grows behind the camp. This strip and the tall dark one at the bottom come
    // in front and cover the feet of what stands there.
    grass(canvas, {0, 523, STAGE_LENGTH, 542}, 170, 20, DRY_GRASS);
    grass(canvas, {0, 638, STAGE_LENGTH, 656}, 420, 42, evenly({rgb(0x2c1424), rgb(0x5a2a28), rgb(0xb86c2c)}));
}

/// A calm face about 110 units high, carved around the origin.
void carvedFace(Canvas& canvas, Colour wood, Colour paint) {
    const CelStyle carving{.depth = 4, .ink = 3.5, .rimColour = STYLE.rimColour};
    for (const double side : {-1, 1}) {
        cel(canvas, oval({side * 52, -6}, 11, 19), wood, carving);
        canvas.stroke(circle({side * 57, 22}, 10), GOLD, 4);
    }
    cel(canvas, path("M-46 -56 L46 -56 C58 0 40 50 0 60 C-40 50 -58 0 -46 -56 Z"), wood,
        {.depth = 11, .ink = 4, .light = STYLE.light, .rimColour = STYLE.rimColour}, [&] {
            canvas.fill(path("M0 -24 Q-22 -46 -42 -24 Q-42 4 -10 6 L0 6 Z").withMirrorImage(), paint);
            for (const double y : {16.0, 24.0, 32.0})
                canvas.fill(brushStroke({{-44 + y / 4, y - 6}, {-30, y}, {-20, y + 1}}, 4).withMirrorImage(), IVORY);
        });
    canvas.fill(brushStroke({{-43, -22}, {-24, -35}, {-3, -22}}, 6).withMirrorImage(), INK);
    cel(canvas, leaf({-36, -14}, {-11, -11}, 13).withMirrorImage(), wood, carving);
    canvas.stroke(polyline({{-33, -13}, {-14, -11}}).withMirrorImage(), INK, 3.5);
    cel(canvas, path("M-4 -26 L4 -26 L13 16 Q0 24 -13 16 Z"), lit(wood, 0.15), carving);
    canvas.fill(brushStroke({{-9, 44}, {0, 46}, {9, 44}}, 4), SHADE.withAlpha(0.5));
    canvas.fill(brushStroke({{-17, 38}, {0, 35}, {17, 38}}, 5), INK);
}

// Stands on its own origin, with the ground at y = 0 and the horns reaching up to -534. The horns
// come first so that the post covers their roots.
void totem(Canvas& canvas) {
    const Colour wood = rgb(0x7c4228);
    const CelStyle carving{.depth = 10, .ink = 4, .light = STYLE.light, .rimColour = STYLE.rimColour};
    cel(canvas, ribbon({{-16, -440}, {-62, -458}, {-74, -496}, {-52, -534}}, {26, 21, 13, 1}).withMirrorImage(),
        rgb(0xe8c89c), {.depth = 6, .ink = 4});
    wall(canvas, box(-42, -440, 42, -8), shaded(wood, 0.2), carving, [&] {
        // Seven rows of zigzag fill the post from just under the lowest band, which ends at -132,
        // down to the stones.
        for (double y = -130; y < -20; y += 16)
            canvas.stroke(zigzag({-44, y, 44, y + 12}, 22), SHADE.withAlpha(0.55), 4);
    });
    canvas.placed({{0, -385}}, [&] { carvedFace(canvas, wood, OCHRE); });
    canvas.placed({{0, -228}}, [&] { carvedFace(canvas, shaded(wood, 0.15), rgb(0xe0c098)); });
    // The bands close the joints: above the upper face, in the gap between the faces from -325 to
    // -284, and below the lower one. Moving a face means moving its bands too.
    for (const double y : {-462.0, -312.0, -158.0}) {
        const Bounds band{-56, y, 56, y + 26};
        cel(canvas, roundedBox(band.xMin, band.yMin, band.xMax, band.yMax, 9), INK, {.depth = 4, .ink = 4}, [&] {
            triangleBand(canvas, band, 24, {OCHRE, rgb(0xe8c89c), rgb(0x34406c), rgb(0xe09838)});
            roundness(canvas, band, STYLE);
        });
    }
    // The middle stone comes last and 4 units lower, so it lies in front of the other two and
    // hides the foot of the post, which ends at -8.
    for (const double x : {-48, 46, 0})
        boulder(canvas, {x, x == 0 ? -3.0 : -7.0}, {66, 38}, rgb(0x8c5450), STYLE);
}

} // namespace

StagePainting kenyaPainting() {
    // The names are keys and need not match the functions: the canvas called "trees" is painted by
    // plain().
    return {{"sky", sky},     {"clouds", clouds},         {"mountain", mountain},
            {"trees", plain}, {"foreground", foreground}, {"totem1", totem}};
}

} // namespace art
