// A bright day at the Cape: the flat-topped mountain under its cloth of cloud, above a cobbled street of painted
// houses.
#include "tools/art/paint/Weave.h"
#include "tools/art/stages/StagePainting.h"
#include "tools/art/stages/scenery/Building.h"
#include "tools/art/stages/scenery/Ground.h"
#include "tools/art/stages/scenery/Plants.h"
#include "tools/art/stages/scenery/Sky.h"
#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

// Paints the stage as three pieces: a sky with the sea below it, a mountain, and a street of
// houses. The mountain isn't drawn as an outline: capeHeight gives the height of each place,
// capeColour turns the resulting slope into paint, and paintTerrain is handed both. The street is
// built from small parts, windows, doors and murals, which paintHouse arranges according to a
// table of House records. Later paint covers earlier paint, so the order of calls decides what
// stands in front.
constexpr double KERB = 524;
constexpr Colour PLASTER = rgb(0xf8f0e0);
constexpr Colour IRON = rgb(0x28343c);
// Shared by nearly all the woodwork and walls, so a change here shows along the whole street.
// Murals and street lamps bring styles of their own.
constexpr CelStyle STYLE{.depth = 4, .ink = 1.6, .light = {1, -0.9}, .shadow = 0.22, .inkColour = rgb(0x4c3c50)};

const Greenery JACARANDA{
    evenly({rgb(0x382c70), rgb(0x5c48a8), rgb(0x8c6cd0), rgb(0xb898ec), rgb(0xe4ccfc)}), rgb(0x54403c), {0.6, -1}};
const Greenery GARDEN{evenly({rgb(0x183c38), rgb(0x2c6844), rgb(0x5c9c48), rgb(0xb8d470)}), rgb(0x7c6044), {0.6, -1}};
const VapourLook SEA_CLOUD{.tones = evenly({rgb(0x8cb0e0), rgb(0xbcd4f0), rgb(0xf0f4fc), WHITE}), .light = {0.7, -1}};

void sky(Canvas& canvas) {
    canvas.flood(wash(-20, 400, {rgb(0x1458c0), rgb(0x3c90e4), rgb(0x8cc8f4), rgb(0xdcf0f8)}));
    sunDisc(canvas, {930, 30}, 28, rgb(0xfffce0));
    streakClouds(canvas, {VISTA_LEFT, -10, 900, 130}, 0.34,
                 {.tones = evenly({WHITE.withAlpha(0.4), WHITE.withAlpha(0.7)}), .edge = 0.5});
    // Naming Bounds in the first entry fixes the type of the list, so the others can be plain
    // braces. A later cloud covers an earlier one where they overlap.
    for (const Bounds& cloud : {Bounds{-250, 140, 150, 290},
                                {170, 96, 560, 226},
                                {440, 128, 760, 222},
                                {730, 180, 1240, 350},
                                {690, 60, 890, 122}})
        cumulus(canvas, cloud, SEA_CLOUD);
    // The sea starts at 392 and hides the last of the sky's wash, which runs on to 400.
    canvas.fill(box(VISTA_LEFT, 392, VISTA_RIGHT, GROUND_BOTTOM), wash(392, 450, {rgb(0x60a8d8), rgb(0x2478b8)}));
    ripples(canvas, {VISTA_LEFT, 394, VISTA_RIGHT, 450}, 260, 30, WHITE.withAlpha(0.5));
    Dice dice(6);
    flock(canvas, dice, {560, 70, 720, 140}, 7, WHITE);
}

/// The table between its two neighbours: slopes of scree, and walls cut by ravines above them.
double capeHeight(Vec2 place) {
    // Each table pairs a distance from a summit with a height. The table's wall drops from 229 to
    // 196 between 14 and 24, which makes a cliff, while the scree starts lower and falls more
    // gently.
    static const Points tableSide{{0, 232}, {14, 229}, {24, 196}, {33, 190}, {50, 138}, {260, 0}};
    static const Points screeSide{{0, 196}, {110, 104}, {230, 38}, {350, 0}};
    static const Points peakSide{{0, 222}, {16, 212}, {44, 168}, {150, 88}, {330, 0}};
    static const Points headSide{{0, 168}, {14, 160}, {32, 122}, {90, 66}, {210, 0}};
    // Ravines are made by changing the distance, not the height. A value of 0.3 adds 9.6 to the
    // table's distance, so a place 14 away is read as 23.6 away and drops from 229 nearly to 196.
    // A negative value pushes the rock outwards as a buttress.
    const double ravines = 0.62 - ridges({place.x / 85, place.y / 150}, 4, 5);
    // Distance is zero all along a summit's half length, which gives the table its flat top from x
    // 210 to 690. Only places whose y is below the summit's lose height through y; past it the
    // land stays level.
    const auto distanceFrom = [&](Vec2 summit, double halfLength) {
        return std::hypot(std::max(0.0, std::abs(place.x - summit.x) - halfLength),
                          1.3 * std::max(0.0, summit.y - place.y));
    };
    const double fromTable = distanceFrom({450, 240}, 240);
    // The highest of the four shapes wins. The table's wall and its scree share one distance: at
    // 33 the wall is higher, 190 against about 168, and by 50 the scree has taken over, about 154
    // against 138.
    return std::max({profileAt(tableSide, fromTable + 32 * ravines) + 1.5 * swell(place * 0.03, 2, 1),
                     profileAt(screeSide, fromTable + 42 * swell({place.x / 75, place.y / 260}, 2, 3) + 12 * ravines),
                     profileAt(peakSide, distanceFrom({40, 215}, 0) + 24 * ravines),
                     profileAt(headSide, distanceFrom({965, 170}, 0) + 12 * ravines)}) -
           0.5;
}

/// Painted a third too bright, as the game dims this piece.
Colour capeColour(const Slope& slope) {
    static const Stops crags = evenly({rgb(0x6c78b8), rgb(0xa49cc4), rgb(0xf0d0bc), rgb(0xfff4d8)});
    static const Stops scrub = evenly({rgb(0x3c7c90), rgb(0x60a884), rgb(0xa8d480), rgb(0xe8f09c)});
    // The facets are laid out by height instead of by y, so the rock layers stay level as the
    // slope turns.
    const double strata = facetAt({slope.place.x / 17, slope.height / 8}, 7).tilt.x;
    const double thickets = swell({slope.place.x / 12, slope.place.y / 9}, 3, 9);
    // Rock replaces scrub over a narrow range of steepness, and height shifts that range. At
    // height 200 a steepness of 0.44 is already bare rock, but at height 50 it takes 0.74, leaving
    // the strata's small part aside.
    const Colour land = mix(colourAt(scrub, terraced(0.9 * slope.light + 0.16 * thickets - 0.1, 4)),
                            colourAt(crags, terraced(0.1 + 1.15 * slope.light + 0.1 * strata, 4)),
                            smoothStep(0.46, 0.54, slope.steepness + 0.08 * strata + (slope.height - 150) / 500));
    // Haze thickens downwards, from 0.16 at height 170 and above to 0.66 at the foot.
    return mix(land, rgb(0xc0e4ff), 0.16 + 0.5 * smoothStep(170, -10, slope.height));
}

void cityBowl(Canvas& canvas) {
    Dice dice(2);
    // Rows run from far to near, so nearer houses overlap those behind. The widest step shrinks
    // from 58 in the first row to 26 in the last, which packs the town more closely towards the
    // viewer.
    for (double y = 404; y < 470; y += 4) {
        for (double x = VISTA_LEFT; x < 1120; x += dice.between(8, 60 - 0.5 * (y - 400))) {
            const Vec2 size{dice.between(7, 14), dice.between(4, 8)};
            // About a third of the places become a tree. The size has been drawn by then, so it
            // uses up dice even when no house follows.
            if (dice.chance(0.35)) {
                foliage(canvas, {x, y}, {9, 6}, 3, GARDEN);
                continue;
            }
            canvas.fill(box(x, y - size.y, x + size.x, y + 2), WHITE);
            // A darker strip on the left shades the wall, and the roof below juts out by 1 on each
            // side.
            canvas.fill(box(x, y - size.y, x + 3, y + 2), rgb(0xb8c0e0));
            canvas.fill(box(x - 1, y - size.y - 2, x + size.x + 1, y - size.y),
                        dice.chance(0.6) ? rgb(0xf08868) : rgb(0x90a8c0));
        }
    }
}

void mountain(Canvas& canvas) {
    paintTerrain(canvas, {.area = {VISTA_LEFT, 173, VISTA_RIGHT, 432},
                          .depth = 270,
                          .tilt = 0.05,
                          .sun = {1, -0.75},
                          .height = capeHeight,
                          .colour = capeColour});
    // The green slope begins at 428 over most of its length and covers the lower edge of the
    // terrain, which ends at 432.
    canvas.fill(path("M-260 428 L1100 428 Q1200 440 1260 446 L1260 519 L-260 519 Z"),
                wash(428, 500, {rgb(0xb4dcc0), rgb(0x88bc94)}));
    // The town gets the same pale blue that capeColour uses for haze, so that it sits at the
    // mountain's distance.
    tinged(canvas, rgb(0xc0e4ff, 0.5), [&] { cityBowl(canvas); });
}

void sashWindow(Canvas& canvas, Vec2 centre, Colour shutters) {
    const Bounds glass{centre.x - 12, centre.y - 20, centre.x + 12, centre.y + 20};
    // Each shutter stands 3 away from the glass, and the frame's stroke fills that gap.
    for (const double x : {glass.xMin - 14, glass.xMax + 3})
        cel(canvas, box(x, glass.yMin, x + 11, glass.yMax), shutters, STYLE, [&] {
            stripes(canvas, {x + 2, glass.yMin + 3, x + 9, glass.yMax - 3}, 2, {shaded(shutters, 0.25), shutters});
        });
    // Half of this stroke, 3, lies outside the glass and remains as the frame. The recess covers
    // the inner half, so it has to come after.
    canvas.stroke(box(glass), PLASTER, 6);
    recess(canvas, box(glass), wash(glass.yMin, glass.yMax, {rgb(0x80b4dc), rgb(0x344868)}), STYLE, [&] {
        canvas.stroke(path("M-4 -20 L-4 20 M4 -20 L4 20 M-12 -10 L12 -10 M-12 0 L12 0 M-12 10 L12 10").moved(centre),
                      PLASTER, 1.2);
    });
    ledge(canvas, {glass.xMin - 6, glass.yMax + 1, glass.xMax + 6, glass.yMax + 5}, PLASTER, STYLE);
}

void frontDoor(Canvas& canvas, double x, Colour colour) {
    const double sill = GROUND_TOP - 6;
    // As with the windows, the recess hides the inner half of the stroke and leaves a surround of
    // 4.
    canvas.stroke(archway({x, sill}, 30, 80), PLASTER, 8);
    recess(canvas, archway({x, sill}, 30, 80), colour, STYLE, [&] {
        canvas.fill(box(x - 15, sill - 80, x + 15, sill - 63), rgb(0x587ca8));
        canvas.stroke(path("M-15 0 L15 0 M0 0 L0 -17 M0 0 L-11 -12 M0 0 L11 -12").moved({x, sill - 63}), PLASTER, 1.5);
        // Two panels are mirrored into four. The mirroring must come before the move, while the
        // door's middle is still at x 0.
        canvas.stroke((box(-11, -57, -3, -34) + box(-11, -28, -3, -6)).withMirrorImage().moved({x, sill}),
                      shaded(colour, 0.35), 1.2);
    });
    // Two steps, the lower one 6 wider on each side, lead down from the sill.
    ledge(canvas, {x - 22, sill, x + 22, sill + 5}, PLASTER, STYLE);
    ledge(canvas, {x - 28, sill + 5, x + 28, sill + 11}, PLASTER, STYLE);
}

/// A striped tin roof on thin posts, and the shade that it gives.
void veranda(Canvas& canvas, const Bounds& front, Colour stripe) {
    const Bounds roof{front.xMin + 2, GROUND_TOP - 104, front.xMax - 2, GROUND_TOP - 84};
    // The shade goes on before the posts, so they stay bright in front of it.
    canvas.fill(box(roof.xMin, roof.yMax, roof.xMax, roof.yMax + 22), SHADE.withAlpha(0.22));
    // The two inner posts fall between the bays, which lie at about 0.19, 0.5 and 0.81 of the
    // front, so no post hides a door or window.
    for (const double share : {0.02, 0.345, 0.655, 0.98}) {
        const double x = mix(roof.xMin, roof.xMax, share);
        pole(canvas, {x, GROUND_TOP + 6}, {x, roof.yMax}, 4, PLASTER, STYLE);
    }
    Shape sheet = roundedBox(roof.xMin, roof.yMin, roof.xMax, roof.yMax, 5);
    // Scallops of radius 6 set 12 apart just touch. The stripes are 12 wide and start at the same
    // edge, so each scallop has one colour.
    for (double x = roof.xMin + 6; x < roof.xMax - 4; x += 12)
        sheet += circle({x, roof.yMax - 1}, 6);
    cel(canvas, sheet, PLASTER, STYLE, [&] {
        for (double x = roof.xMin; x < roof.xMax; x += 24)
            canvas.fill(box(x, roof.yMin, x + 12, roof.yMax + 6), lit(stripe, 0.2));
    });
}

// Selects what paintHouse adds: Scrolled a gable, Veranda a roof on posts, Mural painted panels in
// place of the plain trim, and Level nothing.
enum class Front { Level, Scrolled, Mural, Veranda };

// The table in houses fills these by position, so the order of the fields matters. An entry that
// stops after the colour gets a level front with its door in the middle bay.
struct House {
    double left = 0;
    double width = 0;
    double height = 0;
    Colour colour;
    Front front = Front::Level;
    int doorBay = 1; ///< Which of its three bays, from 0, has the door.
};

/// Stepped lozenges in strong colours and black lines, as Ndebele women paint their walls.
void mural(Canvas& canvas, const Bounds& area) {
    const std::vector<Colour> colours{rgb(0x3c84cc), rgb(0xf4c440), rgb(0xe05c4c), rgb(0x40a878), rgb(0xf094b0)};
    // Drawn in units of the wall's height and scaled when placed. It spans 1.4 heights, which is
    // why the panels are made at least 1.5 heights wide wherever there are several.
    const Shape stepped = path("M0 -0.44 L0.14 -0.44 L0.14 -0.28 L0.34 -0.28 L0.34 -0.13 L0.56 -0.13 L0.7 0 L0.56 0.13 "
                               "L0.34 0.13 L0.34 0.28 L0.14 0.28 L0.14 0.44 L0 0.44 Z")
                              .withMirrorImage();
    // Rounds down, but keeps at least one panel on a short wall. An area of 188 by 30 gives 4.18
    // and so 4 panels.
    const int panels = std::max(1, static_cast<int>(area.width() / area.height() / 1.5));
    for (int panel = 0; panel < panels; ++panel) {
        const double left = mix(area.xMin, area.xMax, static_cast<double>(panel) / panels);
        const Bounds frame{left + 2, area.yMin, left + area.width() / panels - 2, area.yMax};
        const CelStyle lined{.depth = 0, .ink = 3, .inkColour = IRON};
        cel(canvas, box(frame), colours[panel % colours.size()], lined);
        cel(canvas, stepped.placed({frame.center(), 0, area.height()}), PLASTER, lined);
        // Two places further on in the list of five, so the diamond's colour differs from that of
        // its panel.
        cel(canvas, diamond(frame.center(), 0.3 * area.height(), 0.2 * area.height()),
            colours[(panel + 2) % colours.size()], lined);
    }
}

void paintHouse(Canvas& canvas, const House& house) {
    const Bounds front{house.left, GROUND_TOP - house.height, house.left + house.width, GROUND_TOP + 2};
    const double middle = front.center().x;
    if (house.front == Front::Scrolled) {
        // The gable reaches 4 below the top of the front. It is painted first, so that the front
        // and its ledge cover the join.
        const Shape gable = path("M-62 4 Q-62 -12 -44 -10 Q-28 -10 -26 -24 Q0 -48 26 -24 Q28 -10 44 -10 Q62 -12 62 4 Z")
                                .moved({middle, front.yMin});
        // The dark stroke is 1.5 wider than the plaster one over it, which leaves a thin ink line
        // of 0.75 round the gable.
        canvas.stroke(gable, STYLE.inkColour, 8.5);
        canvas.stroke(gable, PLASTER, 7);
        wall(canvas, gable, house.colour, STYLE, [&] {
            canvas.stroke(circle({middle, front.yMin - 17}, 6), PLASTER, 3);
        });
    }
    wall(canvas, box(front), house.colour, STYLE, [&] {
        if (house.front == Front::Mural) {
            mural(canvas, {front.xMin + 4, front.yMin + 11, front.xMax - 4, front.yMin + 41});
            triangleBand(canvas, {front.xMin, front.yMax - 22, front.xMax, front.yMax}, 22, {IRON, rgb(0xf4c440)});
            // Leaves only this block: a mural house goes without the plinth and the plaster line,
            // but still gets its ledge, door and windows below.
            return;
        }
        canvas.fill(box(front.xMin, front.yMax - 20, front.xMax, front.yMax), shaded(house.colour, 0.18));
        canvas.fill(box(front.xMin, front.yMin + 17, front.xMax, front.yMin + 20), PLASTER);
    });
    ledge(canvas, {front.xMin - 4, front.yMin - 2, front.xMax + 4, front.yMin + 6}, PLASTER, STYLE);
    // Door, shutters and veranda stripes all take this one colour, derived from the wall, so a new
    // wall colour carries them with it.
    const Colour woodwork = mix(shaded(house.colour, 0.45), rgb(0x28605c), 0.45);
    for (int bay = 0; bay < 3; ++bay) {
        const double x = middle + 0.31 * house.width * (bay - 1);
        // Only a house above 180 has room for an upper row. In the table below those are the two
        // end houses, at 205.
        if (house.height > 180)
            sashWindow(canvas, {x, GROUND_TOP - 138}, woodwork);
        if (bay == house.doorBay)
            frontDoor(canvas, x, woodwork);
        else
            sashWindow(canvas, {x, GROUND_TOP - 56}, woodwork);
    }
    if (house.front == Front::Veranda)
        veranda(canvas, front, woodwork);
}

void minaret(Canvas& canvas, double x) {
    const Colour mint = rgb(0xa8dcc0);
    cel(canvas, path("M-15 0 C-24 -18 -4 -22 0 -36 C4 -22 24 -18 15 0 Z").moved({x, 310}), rgb(0x389c78), STYLE);
    // The upper shaft overlaps the wider base by 4, so the two boxes join into one outline.
    wall(canvas, box(x - 15, 310, x + 15, 350) + box(x - 21, 346, x + 21, GROUND_TOP), mint, STYLE);
    // The division by 5 widens the lower ledge to suit the base: it reaches 27.2 from the middle,
    // against 20 for the upper one.
    for (const double y : {308.0, 344.0})
        ledge(canvas, {x - 20 - (y - 308) / 5, y, x + 20 + (y - 308) / 5, y + 6}, PLASTER, STYLE);
    for (const double y : {340.0, 384.0})
        recess(canvas, archway({x, y}, 11, 21), IRON, STYLE);
}

void streetLamp(Canvas& canvas, double x) {
    canvas.placed({{x, KERB - 3}}, [&] {
        // The glass goes first, so the iron frame lies over it. The frame is drawn as a left half
        // and mirrored.
        cel(canvas, path("M-8 -168 L8 -168 L12 -192 L-12 -192 Z"), rgb(0xe0f0f0),
            {.depth = 0, .ink = 3.5, .inkColour = IRON});
        cel(canvas,
            path("M-8 0 L-6 -30 L-3 -36 L-2 -150 L-13 -152 L-2 -155 L-7 -168 L0 -168 L0 0 Z M-16 -192 L-3 -203 "
                 "L0 -213 L0 -192 Z")
                .withMirrorImage(),
            IRON, {.depth = 4, .ink = 0});
    });
}

/// A gap in the row of houses, closed by a low painted wall over which the town is seen.
void gardenWall(Canvas& canvas, double left, double right) {
    // The bushes are rooted at 480, behind a wall that starts at 464, so only their tops show.
    // Noise taken at each x varies their height.
    for (double x = left; x < right; x += 70)
        bush(canvas, {x, 480}, {80, 34 + 12 * noise({x, 0})}, 6, GARDEN);
    wall(canvas, box(left, 464, right, GROUND_TOP + 2), PLASTER, STYLE, [&] {
        mural(canvas, {left + 4, 472, right - 4, 501});
    });
    ledge(canvas, {left, 461, right, 467}, PLASTER, STYLE);
}

void houses(Canvas& canvas) {
    // Everything that stands behind the houses comes first: minaret, trees, palm and garden walls.
    // The walls run up to 10 under the houses on each side, so that no gap shows when the houses
    // are painted.
    minaret(canvas, 428);
    // The street paints shade and fallen petals for trees at these same two positions, so move
    // them together.
    for (const double x : {690, 1370})
        paintTree(canvas,
                  {.foot = {x, 500},
                   .crown = {x - 125, 282, x + 125, 400},
                   .girth = 17,
                   .boughs = 24,
                   .boughRadii = {36, 22},
                   .leafSize = 6,
                   .bareTrunk = 0.5},
                  JACARANDA);
    palm(canvas, {1745, 500}, {1755, 335}, 66, GARDEN);
    gardenWall(canvas, 590, 790);
    gardenWall(canvas, 1150, 1420);
    using enum Front;
    for (const House& house : {House{-4, 214, 205, rgb(0xe8788c), Level, 0},
                               {210, 186, 138, rgb(0xf4cc5c), Scrolled},
                               {396, 200, 122, rgb(0x68c4c4), Veranda, 2},
                               {780, 190, 108, rgb(0xf0a068), Scrolled},
                               {970, 190, 104, rgb(0xa8d078), Level, 2},
                               {1410, 196, 134, PLASTER, Mural},
                               {1606, 186, 120, rgb(0xb490d8), Scrolled, 0},
                               {1792, 212, 205, rgb(0x60a4e0)}})
        paintHouse(canvas, house);
}

/// Climbs the corner of a house at `x`, and runs along its first floor towards `side`.
void bougainvillea(Canvas& canvas, double x, double side) {
    // The stem is drawn at x 0, climbing to the right, and flipped when `side` is negative. Only
    // the sign of `side` counts.
    const Shape stem = path("M0 512 Q8 480 -2 450 Q-8 410 22 404 Q60 398 110 404").placed({{x, 0}, 0, 1, side < 0});
    canvas.stroke(stem, GARDEN.bark, 4);
    for (const Vec2 spot : stem.spaced(12)) {
        // Leaves the lowest part of the stem bare, as a trunk rising from the pavement at 512.
        if (spot.y > 470)
            continue;
        const Vec2 radii = Vec2{19, 14} * (1 + 0.35 * noise(spot));
        foliage(canvas, spot, radii, 5, GARDEN);
        // Flowers sit 3 above the leaves and come after them, so some green shows beneath.
        blossoms(canvas, spot - Vec2{0, 3}, radii, 34, rgb(0xd82c8c));
    }
}

void street(Canvas& canvas) {
    tinged(canvas, rgb(0xe0e0ec, 0.16), [&] { houses(canvas); });
    // Blending behind fills only what the houses have left open, so steps and walls that reach
    // below GROUND_TOP stay in front of the pavement.
    canvas.layer(1, Blend::Behind, [&] { canvas.fill(box(0, GROUND_TOP, STAGE_LENGTH, KERB), rgb(0xd0c0ac)); });
    pave(canvas,
         {.top = KERB, .slab = {19, 6.5}, .tones = evenly({rgb(0xd0c0ac), rgb(0xbcaca0), rgb(0x84788c)}), .wear = 3});
    const Bounds kerb{-5, KERB - 3, STAGE_LENGTH + 5, KERB + 5};
    ledge(canvas, kerb, rgb(0xc8bcb0), STYLE);
    masonry(canvas, kerb, {52, 8}, 0.25);
    for (const double x : {690, 1370}) {
        groundPool(canvas, {x - 30, 545}, {190, 34}, SHADE.withAlpha(0.25));
        blossoms(canvas, {x, 548}, {150, 22}, 46, rgb(0xa880e4));
    }
    // Kept as one function because it is painted twice, first as a shadow and then as the lamps
    // themselves. The two can't drift apart.
    const auto lamps = [&] {
        for (const double x : {392, 785, 1165, 1608})
            streetLamp(canvas, x);
    };
    castShadow(canvas, KERB - 3, {-0.45, 0.26}, SHADE.withAlpha(0.25), lamps);
    lamps();
    // Each pot is built upwards: clay at the kerb, a rosette of leaves 22 above its foot, and one
    // orange spike out of the middle.
    for (const double x : {60, 585, 930, 1010, 1425, 1940}) {
        clayPot(canvas, {x, KERB - 6}, 24, rgb(0xc86c44), STYLE);
        rosette(canvas, {x, KERB - 28}, 27, 80, GARDEN);
        canvas.fill(leaf({x, KERB - 48}, {x + 2, KERB - 72}, 7), rgb(0xf06428));
    }
    // The climbers come last, over the finished fronts. Each starts at the inner corner of an end
    // house and runs outwards along it.
    bougainvillea(canvas, 208, -1);
    bougainvillea(canvas, 1794, 1);
}

} // namespace

// Lists the pieces from far to near and gives the rest of the program its way in to the painters
// above, which are local to this file.
StagePainting southAfricaPainting() {
    return {{"sky", sky}, {"mountain", mountain}, {"foreground", street}};
}

} // namespace art
