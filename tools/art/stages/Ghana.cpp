// A morning in the rain forest: a waterfall among misty hills, and a village of steep roofs, drums and kente.
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

// Paints a rain forest morning through four painters, sky, forest, clouds and foreground, which
// ghanaPainting hands over by name. Depth comes from the order of calls and from haze: far things
// go first and are mixed with pale blue-green, near ones follow in fuller colour. SUN ties the
// disc in the sky to the shafts that fall through the forest. The village is painted once as a
// cast shadow and once in full, so its parts take their chance details from their own positions
// and not from dice handed in.
constexpr Vec2 SUN{130, 40};
constexpr Colour MIST = rgb(0xc4e4d4);
constexpr Colour CLAY = rgb(0xb0502e);
constexpr Colour TIMBER = rgb(0x6c4830);
// The light points up and to the left, the side on which SUN stands. Several calls below borrow
// just this vector for styles of their own without ink.
constexpr CelStyle STYLE{.depth = 5, .ink = 2, .light = {-1, -0.8}, .shadow = 0.33, .inkColour = rgb(0x2c1c18)};

const Greenery FOREST{
    evenly({rgb(0x0c2c30), rgb(0x14503c), rgb(0x2c7c3c), rgb(0x68ac3c), rgb(0xc4dc64)}), rgb(0x7c6c58), {-0.6, -1}};
const Greenery YOUNG{
    evenly({rgb(0x14402c), rgb(0x2c7434), rgb(0x5ca438), rgb(0xa0cc48), rgb(0xe4f088)}), TIMBER, {-0.6, -1}};
// The two darkest tones are green and the three lighter ones red to orange, so the tree seems to
// flower where the light falls and to keep its leaves in the shade.
const Greenery FLAME_TREE{
    evenly({rgb(0x143830), rgb(0x2c6038), rgb(0xb84428), rgb(0xf07434), rgb(0xffb458)}), TIMBER, {-0.6, -1}};
const VapourLook FAIR_WEATHER{.tones = evenly({rgb(0x84b4d4), rgb(0xb0d0e4), rgb(0xe8f0ec), rgb(0xfffcec)}),
                              .light = {-0.7, -1}};

/// A wooded ridge: treetops as one rolling surface under a skyline, fading into the mist at `bottom`.
void woodedRidge(Canvas& canvas, const Points& skyline, double bottom, double crownSize, double haze) {
    // The smallest y is the highest point of the skyline. The painted area starts 30 units above
    // it to leave room for treetops that rise over the line.
    const double top = std::ranges::min(skyline, {}, &Vec2::y).y;
    const std::uint32_t seed = seedOf(skyline.front());
    // Kept as a function because the shading reads the surface twice, here and a step nearer the
    // light. The factor 1.4 on y makes the crowns flatter than they are wide.
    const auto crowns = [&](Vec2 point) { return billows({point.x / crownSize, 1.4 * point.y / crownSize}, 3, seed); };
    shadeArea(canvas, {VISTA_LEFT, top - 30, VISTA_RIGHT, bottom}, [&](Vec2 point) {
        // Positive below the skyline and negative above it, with a slow swell so that the ridge
        // does not show the straight runs between the given points.
        const double below = point.y - profileAt(skyline, point.x) + 9 * swell({point.x / 80, 0.5}, 2, seed);
        // An early way out that saves the noise for open sky. It changes nothing in the picture
        // while a crown stays under 1.95, since lower values leave such points transparent anyway.
        if (below < -crownSize)
            return MIST.withAlpha(0);
        const double crown = crowns(point);
        // Compares the surface with itself a ninth of a crown nearer the light. Where it drops
        // that way the result is positive, which means the slope faces the sun.
        const double sunny = (crown - crowns(point + unit(FOREST.light) * (crownSize / 9))) * 1.1;
        const double tone = 0.2 + 0.4 * crown + sunny + 0.2 * swell(point * (1.0 / 90), 2, seed);
        const Colour leaves = mix(colourAt(FOREST.leaves, terraced(tone, 4)), rgb(0x78b8bc), haze);
        // The alpha also cuts the outline of the treetops. With crowns of 22, a value of 0.95
        // lifts the edge 4.4 units above the skyline and a value of 0.5 sinks it by 3.5; the 1.2
        // units of fade keep it from looking jagged.
        return mix(leaves, MIST, 0.85 * smoothStep(top + 20, bottom, point.y))
            .withAlpha(smoothStep(0, 1.2, below + 0.8 * crownSize * (crown - 0.7)));
    });
}

void sky(Canvas& canvas) {
    canvas.flood(wash(-30, 330, {rgb(0x3890d0), rgb(0x74c0e0), rgb(0xc4e8e0), rgb(0xf8f4cc)}));
    sunDisc(canvas, SUN, 30, rgb(0xfff4c0));
    // The opacity belongs to the whole layer, so the first two clouds, which overlap, do not show
    // a denser patch where they meet.
    canvas.layer(0.7, Blend::Over, [&] {
        for (const Bounds& cloud : {Bounds{-200, 120, 240, 270}, {170, 130, 560, 262}, {760, 70, 1260, 240}})
            cumulus(canvas, cloud, FAIR_WEATHER);
    });
    woodedRidge(canvas, {{-260, 230}, {-40, 196}, {160, 246}, {330, 214}, {520, 250}, {900, 190}, {1260, 240}}, 400, 11,
                0.76);
    // Starts one unit above the ridge's lower limit of 400, so no line of sky can show between the
    // two.
    canvas.fill(box(VISTA_LEFT, 399, VISTA_RIGHT, GROUND_BOTTOM), MIST);
    Dice dice(5);
    flock(canvas, dice, {250, 130, 420, 190}, 8, rgb(0x3c6c80));
}

void clouds(Canvas& canvas) {
    for (const Bounds& cloud :
         {Bounds{230, 30, 590, 150}, {700, 10, 960, 92}, {1040, 24, 1500, 176}, {1460, 20, 1650, 84}})
        cumulus(canvas, cloud, FAIR_WEATHER);
}

void waterfall(Canvas& canvas) {
    const Shape cliff = blob({{590, 236}, {660, 222}, {735, 232}, {768, 310}, {780, 420}, {550, 420}, {566, 310}});
    // The cliff has no ink and is then glazed with the same blue-green that woodedRidge mixes into
    // its leaves, which sets it back at the distance of the ridge.
    rock(canvas, cliff, {26, 44}, rgb(0x80988c), {.depth = 0, .ink = 0, .light = STYLE.light});
    canvas.fill(cliff, rgb(0x78b8bc, 0.35));
    const Shape water = path("M640 226 L686 226 Q698 280 704 420 L626 420 Q630 280 640 226 Z");
    const Stops foam = evenly({rgb(0x7cc0d8), rgb(0xd0f0f0), WHITE});
    glow(canvas, water, WHITE.withAlpha(0.5), 10);
    canvas.clipped(water, [&] {
        shadeArea(canvas, water.bounds(), [&](Vec2 point) {
            // Dividing x by 5 and y by 75 stretches the noise into falling threads, and terracing
            // cuts them into three flat tones of foam.
            return colourAt(foam, terraced(0.6 + 0.7 * swell({point.x / 5, point.y / 75}, 2, 6), 3));
        });
    });
    tinged(canvas, rgb(0x78b8bc, 0.42), [&] {
        for (const Vec2 spot : Points{{606, 228},
                                      {718, 226},
                                      {578, 256},
                                      {752, 256},
                                      {564, 296},
                                      {768, 300},
                                      {556, 340},
                                      {778, 344},
                                      {612, 300},
                                      {728, 330}})
            foliage(canvas, spot, {27, 19}, 4, FOREST);
    });
    // Spray goes on last, so that it softens the foot of the water and the leaves beside it
    // together.
    for (const Vec2 spot : Points{{630, 400}, {700, 396}, {665, 385}})
        groundPool(canvas, spot, {90, 55}, WHITE.withAlpha(0.75));
}

// The handrail is the deck's own curve raised by 14, so uprights of the same length, taken at
// points along the deck, meet it exactly.
void ropeWalk(Canvas& canvas, Vec2 from, Vec2 to) {
    const Vec2 rail{0, -14};
    const Shape deck = hangingLine(from, to, 22);
    canvas.stroke(deck, TIMBER, 3.5);
    canvas.stroke(deck.moved(rail), TIMBER, 1.2);
    for (const Vec2 knot : deck.spaced(34))
        canvas.stroke(polyline({knot, knot + rail}), TIMBER, 0.7);
}

// The measures of trunk and crown follow from the height. The crown takes the top 0.27, so a bare
// trunk of 0.72 ends just where the leaves begin. A height of 290 gives a trunk about 12.6 thick.
void emergent(Canvas& canvas, Vec2 foot, double height) {
    const double top = foot.y - height;
    paintTree(canvas,
              {.foot = foot,
               .crown = {foot.x - 0.36 * height, top, foot.x + 0.36 * height, top + 0.27 * height},
               .girth = height / 23,
               .boughs = 11,
               .boughRadii = Vec2{0.12, 0.05} * height,
               .leafSize = 4.5,
               .bareTrunk = 0.72},
              FOREST);
}

void treeLine(Canvas& canvas, double crownY, double crownSize, Colour haze) {
    Dice dice(seedOf({crownY, crownSize}));
    // The tint grows stronger towards the ground by 0.3 of alpha, so `haze` should come with an
    // alpha of 0.7 or less. The calls in forest() pass 0.58 and 0.55, which end at 0.88 and 0.85.
    tinged(canvas, wash(crownY - crownSize, crownY + 90, {haze, haze.withAlpha(haze.a + 0.3)}), [&] {
        // A dark ground behind the crowns, so that gaps between them look like deep shade and not
        // like holes.
        canvas.fill(box(VISTA_LEFT, crownY + 22, VISTA_RIGHT, GROUND_TOP + 22), colourAt(FOREST.leaves, 0.12));
        // The rows run from the top down, each overlapping the one behind it. Crowns of 26 put
        // them at 0, 18.2 and 39 units below `crownY`, before the dice shift them.
        for (const double row : {0.0, 0.7, 1.5}) {
            for (double x = VISTA_LEFT; x < VISTA_RIGHT; x += crownSize * dice.between(1.1, 1.7)) {
                const Vec2 centre{x, crownY + crownSize * (row + dice.between(-0.3, 0.3))};
                // The second roll happens just when the first fails, so the shares are 5 in 100
                // flame trees, about 24 young trees and about 71 of the common kind.
                const Greenery& kind = dice.chance(0.05) ? FLAME_TREE : dice.chance(0.25) ? YOUNG : FOREST;
                foliage(canvas, centre, Vec2{1.1, 0.75} * crownSize, crownSize / 6, kind);
            }
        }
    });
}

// Works from the far ridge to the nearest line of trees. The tall trees and palms stand on y =
// 440, where the tree lines painted afterwards hide their feet.
void forest(Canvas& canvas) {
    woodedRidge(canvas,
                {{-260, 250}, {-60, 286}, {200, 320}, {420, 290}, {600, 222}, {740, 214}, {960, 270}, {1260, 236}}, 450,
                22, 0.45);
    waterfall(canvas);
    tinged(canvas, wash(150, 420, {MIST.withAlpha(0.2), MIST.withAlpha(0.55)}), [&] {
        ropeWalk(canvas, {90, 290}, {350, 306});
        emergent(canvas, {90, 440}, 290);
        emergent(canvas, {350, 440}, 236);
        emergent(canvas, {985, 440}, 275);
        for (const double x : {-110, 470, 850, 1130})
            palm(canvas, {x, 440}, {x + 12, 335 + 20 * noise({x, 0})}, 42, FOREST);
    });
    // Atop lets the shafts fall just on what this canvas already holds, leaving the open part
    // above the ridge clear. They come before the tree lines, which therefore stay in shade.
    canvas.layer(1, Blend::Atop, [&] { lightShafts(canvas, SUN, 28, 100, 760, rgb(0xfffcd0, 0.5)); });
    treeLine(canvas, 405, 26, rgb(0x84bcac, 0.58));
    treeLine(canvas, 452, 36, rgb(0x3c846c, 0.55));
}

/// The scrolls that are modelled in the clay of a shrine's lower wall.
void scrollwork(Canvas& canvas, const Bounds& area) {
    Points spiral;
    // The arm winds out from a point 0.42 left of the middle, its radius growing by 0.15 a turn
    // from 0.04 to about 0.39.
    for (double turn = 0; turn <= 2.3; turn += 0.1)
        spiral.push_back(Vec2{-0.42, 0} + polar(0.04 + 0.15 * turn, -360 * turn - 205));
    // This last point lies on x = 0, the line of the mirror, so the scroll and its reflection join
    // there.
    spiral.push_back({0, 0.42});
    const double size = 0.86 * area.height();
    // A scroll is about 1.6 sizes wide, so steps of 1.85 leave a gap between neighbours. The size
    // follows from the band's height: 36 gives about 31.
    for (double x = area.xMin + size; x < area.xMax; x += 1.85 * size) {
        const Shape scroll = curve(spiral).withMirrorImage().placed({{x, area.center().y}, 0, size});
        // The dark copy, shifted down and to the right, goes underneath. With light from the upper
        // left it makes the scroll stand out from the wall.
        canvas.stroke(scroll.moved({1, 1.2}), shaded(CLAY, 0.5), 2.6);
        canvas.stroke(scroll, lit(CLAY, 0.3), 2.2);
    }
}

void shrineHouse(Canvas& canvas, Vec2 foot, double width, int doors) {
    const double eavesY = foot.y - 112;
    // The wall rises 10 units past the eaves so that the thatch, painted last, overlaps it.
    const Bounds walls{foot.x - width / 2, eavesY - 10, foot.x + width / 2, foot.y};
    const Bounds dado{walls.xMin, foot.y - 46, walls.xMax, foot.y - 10};
    wall(canvas, box(walls), rgb(0xe4d4b0), STYLE, [&] {
        canvas.fill(box(dado), CLAY);
        scrollwork(canvas, dado);
        diamondBand(canvas, {walls.xMin, dado.yMin - 12, walls.xMax, dado.yMin - 2}, 16,
                    {rgb(0xb89468), rgb(0xe4d4b0)});
        // The shadow under the eaves comes after the painted bands, so it darkens them together
        // with the wall.
        canvas.flood(wash(eavesY + 8, eavesY + 42, {SHADE.withAlpha(0.55), SHADE.withAlpha(0)}));
    });
    for (int door = 0; door < doors; ++door) {
        // Spaces the doors evenly between the corners: one stands in the middle, two at a third
        // and two thirds. As `width` is a double and comes first, the division keeps its fraction.
        const double x = walls.xMin + width * (door + 1) / (doors + 1);
        wall(canvas, box(x - 26, foot.y - 96, x + 26, foot.y), CLAY, STYLE);
        recess(canvas, box(x - 18, foot.y - 88, x + 18, foot.y), wash(eavesY, foot.y, {INK, rgb(0x5c3424)}), STYLE);
    }
    ledge(canvas, {walls.xMin - 8, foot.y - 11, walls.xMax + 8, foot.y}, shaded(CLAY, 0.12), STYLE);
    // Wider houses get higher roofs, 130 for a width of 250 and 146.8 for 320. The ridge is 104
    // shorter than the house is wide, so `width` has to stay above that.
    const double roofHeight = 70 + 0.24 * width;
    thatch(canvas, {foot.x, eavesY - roofHeight + 6}, roofHeight, width / 2 - 52, width / 2 + 26, rgb(0xc8a45c), STYLE);
}

void kenteLine(Canvas& canvas, double left, double right) {
    const double top = 402;
    for (const double x : {left, right})
        pole(canvas, {x, 518}, {x, top - 12}, 6, TIMBER, STYLE);
    pole(canvas, {left - 10, top}, {right + 10, top}, 4, TIMBER, STYLE);
    // Hangs cloths while a full 50 units still fit before the right post. From 610 to 810 that
    // gives three, at 622, 682 and 742.
    for (double x = left + 12; x + 50 < right; x += 60) {
        const Bounds cloth{x, top - 3, x + 50, top + 78 + 14 * noise({x, 1})};
        // The step between cloths equals the divisor, so neighbours get successive dyes: 622, 682
        // and 742 give the indices 1, 2 and 0. The cloths must hang at positive x, as a negative
        // remainder is no valid index.
        const Colour dye = std::array{GOLD, BLUE, RED}[static_cast<int>(x / 60) % 3];
        cel(canvas,
            blob({{x, cloth.yMin},
                  {x, cloth.yMin},
                  {cloth.xMax, cloth.yMin},
                  {cloth.xMax, cloth.yMin},
                  {cloth.xMax + 1, cloth.yMax},
                  {cloth.xMax + 1, cloth.yMax},
                  {x + 25, cloth.yMax - 3},
                  {x + 2, cloth.yMax + 1},
                  {x + 2, cloth.yMax + 1}}),
            GOLD, STYLE, [&] {
                kente(canvas, cloth, 12.5);
                // The dye is a thin glaze over the woven pattern, which stays visible, and the
                // folds go over both.
                canvas.flood(lit(dye, 0.2).withAlpha(0.45));
                for (const double fold : {14, 34})
                    canvas.fill(brushStroke({{x + fold, top}, {x + fold + 3, cloth.yMax + 30}}, 7),
                                SHADE.withAlpha(0.2));
            });
    }
}

// The drum is drawn 80 units high on the origin and scaled from there. The skin comes last to
// cover the rim of the body.
void drum(Canvas& canvas, Vec2 foot, double height) {
    canvas.placed({foot, 0, height / 80}, [&] {
        groundPool(canvas, {6, 0}, {34, 7}, SHADE.withAlpha(0.5));
        cel(canvas, path("M-13 0 L-8 -16 C-27 -28 -25 -58 -17 -76 L17 -76 C25 -58 27 -28 8 -16 L13 0 Z"), rgb(0x84482c),
            STYLE, [&] {
                triangleBand(canvas, {-26, -42, 26, -32}, 9, {rgb(0x4c281c), rgb(0xd8a850)});
                canvas.stroke(zigzag({-24, -75, 24, -52}, 12), IVORY, 1.2);
                roundness(canvas, {-24, -80, 24, 0}, STYLE);
            });
        cel(canvas, oval({0, -76}, 18, 5), rgb(0xe8d4a8), {.depth = 0, .ink = 2});
    });
}

/// A chief's great umbrella, with his stool in its shade.
void stateUmbrella(Canvas& canvas, Vec2 foot) {
    canvas.placed({foot}, [&] {
        pole(canvas, {}, {0, -190}, 5, TIMBER, STYLE);
        Shape valance = box(-82, -172, 82, -156);
        // Nine scallops of radius 9 sit 18.2 apart and so all but touch. The diamond band uses the
        // same spacing to keep in step with them, so change the two together.
        for (double x = -73; x < 80; x += 18.2)
            valance += circle({x, -155}, 9);
        // A gold copy 4 units lower goes first; the red valance then leaves just its lower rim
        // showing, as a fringe.
        canvas.fill(valance.moved({0, 4}), GOLD);
        cel(canvas, valance, rgb(0xa02428), STYLE, [&] {
            diamondBand(canvas, {-82, -168, 82, -154}, 18.2, {GOLD, GREEN});
        });
        cel(canvas, path("M-84 -170 Q-56 -206 0 -212 Q56 -206 84 -170 Z"), rgb(0xb82c28), STYLE, [&] {
            // Wedges 28 wide with gaps of 28 between them, meeting above the top of the canopy,
            // give it stripes that seem to run over its curve.
            for (const double x : {-70, -14, 42})
                canvas.fill(polygon({{0, -216}, {x, -168}, {x + 28, -168}}), rgb(0xe8a828));
        });
        cel(canvas, circle({0, -217}, 6) + diamond({0, -229}, 4, 8), GOLD, STYLE);
        cel(canvas,
            path("M-30 -38 Q0 -24 30 -38 L29 -29 Q20 -24 14 -23 Q22 -14 14 -6 L26 -6 L26 2 L-26 2 L-26 -6 L-14 -6 "
                 "Q-22 -14 -14 -23 Q-20 -24 -29 -29 Z")
                .withHole(oval({0, -14}, 7, 6)),
            GOLD, STYLE);
    });
}

void forestGiant(Canvas& canvas, Vec2 foot) {
    // The village is painted twice, and seeding from the foot hangs the lianas in the same places
    // in the shadow and in the picture.
    Dice dice(seedOf(foot));
    for (int i = 0; i < 7; ++i) {
        // The lianas start between y = 150 and 160, inside the crown that is painted over them
        // afterwards, so their ends stay hidden in the leaves.
        const Vec2 from = Vec2{foot.x, 150} + dice.within({-210, 0, 210, 10});
        canvas.stroke(hangingLine(from, from + Vec2{dice.between(-70, 70), 0}, dice.between(40, 130)), rgb(0x2c4c2c),
                      2);
    }
    paintTree(canvas,
              {.foot = foot,
               .crown = {foot.x - 300, 40, foot.x + 300, 230},
               .girth = 70,
               .boughs = 33,
               .boughRadii = {72, 38},
               .leafSize = 11,
               .bareTrunk = 0.6},
              FOREST);
    // One outline serves the four buttress roots: x is a share of `spread`, so a negative spread
    // turns the root to the left. For -105 it runs from 21 to 126 units left of the foot. The wide
    // roots come first and the narrow pair stands before them.
    for (const double spread : {-105, 110, -48, 52})
        wall(canvas, path("M0 -170 Q0.1 -40 1 0 Q0.5 8 0 0 Z").mapped([&](Vec2 point) {
            return foot + Vec2{spread / 5 + point.x * spread, point.y + 8};
        }),
             FOREST.bark, {.depth = 7, .ink = 0, .light = STYLE.light});
}

// Painted from back to front and called twice by foreground(). Keep it free of shared dice, so
// that both runs agree.
void village(Canvas& canvas) {
    palm(canvas, {585, 510}, {625, 215}, 105, YOUNG);
    palm(canvas, {1345, 510}, {1310, 240}, 98, YOUNG);
    palm(canvas, {1385, 510}, {1420, 180}, 108, FOREST);
    forestGiant(canvas, {95, 512});
    forestGiant(canvas, {1915, 512});
    shrineHouse(canvas, {420, 516}, 250, 1);
    shrineHouse(canvas, {1570, 516}, 320, 2);
    kenteLine(canvas, 610, 810);
    bananaPlant(canvas, {255, 522}, 215, YOUNG);
    bananaPlant(canvas, {870, 514}, 140, YOUNG);
    bananaPlant(canvas, {1790, 524}, 205, YOUNG);
    stateUmbrella(canvas, {1240, 522});
    drum(canvas, {1150, 522}, 58);
    drum(canvas, {1322, 524}, 84);
    drum(canvas, {1358, 528}, 64);
    clayPot(canvas, {520, 528}, 40, CLAY, STYLE);
    clayPot(canvas, {552, 531}, 26, rgb(0x5c4038), STYLE);
    clayPot(canvas, {1700, 529}, 36, rgb(0x5c4038), STYLE);
}

void foreground(Canvas& canvas) {
    Dice dice(8);
    // The hedge comes before the earth, whose upper edge then trims the feet of the bushes, set 2
    // units below it.
    tinged(canvas, rgb(0x205c44, 0.4), [&] {
        for (double x = 0; x < STAGE_LENGTH; x += dice.between(50, 90))
            bush(canvas, {x, GROUND_TOP + 2}, {100, dice.between(28, 56)}, 8, FOREST);
    });
    earth(canvas, {0, GROUND_TOP, STAGE_LENGTH, GROUND_BOTTOM},
          evenly({rgb(0x8c7c3c), rgb(0xe0a868), rgb(0xd89458), rgb(0xbc7044), rgb(0x844430)}));
    pebbles(canvas, {0, 535, STAGE_LENGTH, 650}, 130, rgb(0xb88460), STYLE.light);
    grass(canvas, {0, GROUND_TOP + 1, STAGE_LENGTH, 520}, 800, 14, YOUNG.leaves);
    castShadow(canvas, 516, {0.3, 0.2}, rgb(0x20203c, 0.26), [&] { village(canvas); });
    village(canvas);
    // Ferns and flowers stand outside village() and throw no shadow. They go on after it, so they
    // overlap the feet of houses and trees.
    for (const double x : {20, 170, 300, 935, 1085, 1420, 1850, 1975})
        fern(canvas, {x, 528}, dice.between(42, 62), FOREST);
    for (const double x : {590, 985, 1745})
        blossoms(canvas, {x, 492}, {36, 16}, 16, rgb(0xf04848));
    grass(canvas, {0, 642, STAGE_LENGTH, 660}, 170, 28, FOREST.leaves);
    for (double x = 30; x < STAGE_LENGTH; x += dice.between(160, 380))
        fern(canvas, {x, 668}, dice.between(60, 80), FOREST);
}

} // namespace

StagePainting ghanaPainting() {
    return {{"sky", sky}, {"forest", forest}, {"clouds", clouds}, {"foreground", foreground}};
}

} // namespace art
