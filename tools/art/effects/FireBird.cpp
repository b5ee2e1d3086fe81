// South Africa's fire bird: it darts out with folded wings, throws them up, flares as it comes home, and glides.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"

#include <array>

namespace art {
namespace {

constexpr Colour CRIMSON = rgb(0xb81420);
constexpr Colour FLAME = rgb(0xff6a14);
constexpr Colour AMBER = rgb(0xffb424);
constexpr Colour WHITE_HEAT = rgb(0xfff8c8);

/// Feathers grow along the arm, and swing from `innerHeading` at the shoulder to `outerHeading` at the wrist.
struct Wing {
    // From the shoulder to the wrist, around the breast.
    Points arm;
    double innerHeading = 0;
    double outerHeading = 0;
    // The reach of the longest feathers, at the wrist; all others are a share of it.
    double featherLength = 0;
};

/// Around the bird's breast, with its beak to the right.
struct Attitude {
    Placement body;
    Wing farWing;
    Wing nearWing;
    double tailLength = 0;
    double tailSpread = 0;
};

// One attitude for each frame. The size of this array is also the number of painted frames, and a
// larger index throws. A heading of 180 points straight back, away from the beak.
const std::array<Attitude, 4> ATTITUDES{{
    {{{130, -112}, 0, 0.84},
     {{{10, -20}, {-10, -62}, {-80, -84}}, 176, 190, 210},
     {{{10, 5}, {-20, 40}, {-90, 56}}, 182, 172, 210},
     470,
     34},
    {{{150, -128}, 0, 0.98},
     {{{20, -20}, {62, -110}, {50, -190}}, 205, 275, 150},
     {{{-10, -10}, {-2, -105}, {-62, -180}}, 176, 245, 195},
     520,
     105},
    {{{70, -210}, -24, 0.9},
     {{{20, -20}, {95, -80}, {130, -160}}, 225, 315, 135},
     {{{-15, -10}, {-30, -105}, {-90, -175}}, 165, 262, 170},
     390,
     70},
    {{{200, -215}, 4, 0.86},
     {{{10, -20}, {20, -95}, {-30, -160}}, 182, 232, 170},
     {{{0, 0}, {10, 70}, {-40, 125}}, 176, 140, 170},
     630,
     90},
}};

struct Feather {
    Points spine;
    double width = 0;

    // Widest in the middle and pointed at the tip. A `share` below 1 narrows the feather but keeps
    // its length, which gives the bright core.
    Shape shape(double share = 1) const {
        return ribbon(spine, {0.45 * width * share, 0.8 * width * share, width * share, 0.7 * width * share, 0});
    }
};

using Plumage = std::vector<Feather>;

/// In three rows, the long flight feathers first.
Plumage feathersOf(const Wing& wing) {
    const int count = 13;
    const Points roots = curve(wing.arm).spaced(count);
    // The tips bend on in the direction of the swing: backwards for the last near wing, which goes
    // from 176 to 140.
    const double curl = wing.outerHeading > wing.innerHeading ? 9 : -9;
    Plumage feathers;
    // The shorter rows come later, so they are painted over the roots of the long ones.
    for (const double row : {1.0, 0.6, 0.3}) {
        for (int i = 0; i < count; ++i) {
            const double share = i / (count - 1.0);
            // Squaring keeps the inner feathers close together and spreads the outer ones: from
            // 205 to 275, the middle feather points to 222.5, not 240.
            const double angle = mix(wing.innerHeading, wing.outerHeading, share * share);
            // A feather at the shoulder has 0.6 of the length of one at the wrist.
            const double reach = wing.featherLength * row * mix(0.6, 1, share);
            feathers.push_back({{roots[i], roots[i] + polar(reach / 2, angle), roots[i] + polar(reach, angle + curl)},
                                mix(17, 27, row)});
        }
    }
    return feathers;
}

Plumage tailOf(const Attitude& attitude) {
    Plumage plumes;
    // The outer plumes come first and the middle one last, on top.
    for (const double side : {-1.0, 1.0, -0.55, 0.5, 0.0}) {
        Points spine;
        // The limit of 1.01 lets the sixth point, at 1, through despite rounding. The middle plume
        // ends at -tailLength; the outer ones keep 0.72 of the stretch beyond 70, so a tail of 470
        // has them end at -358.
        for (double share = 0; share < 1.01; share += 0.2)
            spine.push_back({-70 - (attitude.tailLength - 70) * share * (1 - 0.28 * side * side),
                             12 + share * (side * attitude.tailSpread + 24 * std::sin(7.5 * share + 2 * side))});
        plumes.push_back({spine, 25});
    }
    return plumes;
}

Plumage crest() {
    return {{{{118, -54}, {84, -88}, {40, -92}}, 15},
            {{{112, -48}, {70, -68}, {18, -62}}, 15},
            {{{124, -58}, {108, -90}, {78, -112}}, 12}};
}

Shape bodyOutline() {
    return path("M-110 14 Q-50 -26 20 -24 Q62 -22 84 -48 Q106 -72 136 -60 Q150 -54 152 -42 L134 -24 Q110 -22 100 2 "
                "Q80 52 10 48 Q-50 44 -110 14 Z");
}

// Outline, vane and core, painted feather by feather so that each overlaps the one before.
// `coolness` runs from 0, with a white-hot root, to 1, where the core starts out transparent.
void paintPlumage(Canvas& canvas, const Plumage& feathers, double coolness) {
    for (const Feather& feather : feathers) {
        const auto alongIt = [&](const std::vector<Colour>& colours) {
            return LinearGradient{feather.spine.front(), feather.spine.back(), evenly(colours)};
        };
        canvas.stroke(feather.shape(), alongIt({FLAME.withAlpha(0), CRIMSON, CRIMSON}), 2.5);
        canvas.fill(feather.shape(), alongIt({mix(WHITE_HEAT, FLAME, coolness), mix(AMBER, CRIMSON, coolness),
                                              mix(FLAME, CRIMSON, 0.55)}));
        canvas.fill(feather.shape(0.3), alongIt({WHITE_HEAT.withAlpha(1 - coolness), AMBER}));
    }
}

// Doubling `coolness` for the arm means it should not exceed 0.5; the far wing's 0.4 already takes
// the arm 0.8 of the way to amber.
void paintWing(Canvas& canvas, const Wing& wing, double coolness) {
    paintPlumage(canvas, feathersOf(wing), coolness);
    glow(canvas, ribbon(wing.arm, {34, 24, 12}), mix(WHITE_HEAT, AMBER, 2 * coolness), 7);
}

void paintBody(Canvas& canvas) {
    const CelStyle style{.depth = 0, .ink = 4, .inkColour = CRIMSON};
    // The legs come first, so the body covers their tops.
    canvas.stroke(path("M0 40 L-22 66 L-52 70 M-22 66 L-46 82 M-22 66 L-28 84"), CRIMSON, 6);
    cel(canvas, bodyOutline(), RadialGradient{{60, -8}, 170, evenly({WHITE_HEAT, rgb(0xffe060), AMBER, FLAME})}, style,
        [&] {
            // Flecks grow stronger down the breast, from an opacity of 4 / 55 in the top row to 49
            // / 55 in the lowest.
            for (double x = -60; x < 90; x += 22)
                for (double y = 4; y < 50; y += 15)
                    canvas.fill(
                        brushStroke({{x + 9, y - 8}, {x - 7, y}, {x + 9, y + 7}}, 4).moved({0.5 * y, -0.12 * x}),
                        FLAME.withAlpha(y / 55));
        });
    cel(canvas, path("M132 -30 L166 -16 Q146 -14 128 -22 Z"), FLAME, style);
    cel(canvas, path("M144 -54 Q182 -52 180 -20 Q168 -36 134 -32 Z"), AMBER, style);
    canvas.fill(path("M100 -58 L140 -47 Q124 -32 112 -44 Z"), rgb(0x580c18));
    canvas.fill(oval({124, -45}, 5.5, 3.6), WHITE_HEAT);
}

void paint(Canvas& canvas, int index) {
    const Attitude& attitude = ATTITUDES.at(index);
    canvas.placed(attitude.body, [&] {
        // The outline of the entire bird, which the glow, the fire and the sparks all follow. Its
        // feathers come from the same functions as the painted ones, so the two agree.
        Shape whole = bodyOutline();
        for (const Plumage& part :
             {tailOf(attitude), crest(), feathersOf(attitude.farWing), feathersOf(attitude.nearWing)})
            for (const Feather& feather : part)
                whole += feather.shape();
        glow(canvas, whole, FLAME.withAlpha(0.8), 20);
        // The draught is in pixels of the frame, where the bird is mirrored and faces left. Its 34
        // to the right therefore draws the tongues out behind the bird. The flicker differs with
        // each frame.
        blaze(canvas, {fireColours(), {34, -5}, {0, 3.0 * index}}, [&](Canvas& fuel) {
            fuel.stroke(whole.moved({-14, 0}), WHITE.withAlpha(0.4), 26);
            fuel.stroke(whole, WHITE.withAlpha(0.6), 7);
        });
        // From back to front: the far wing, cooler to set it back, then tail, crest and body, and
        // the near wing at full heat.
        paintWing(canvas, attitude.farWing, 0.4);
        paintPlumage(canvas, tailOf(attitude), 0.1);
        paintPlumage(canvas, crest(), 0.15);
        paintBody(canvas);
        paintWing(canvas, attitude.nearWing, 0);

        // Seeding with the index gives each frame its own sparks, the same whenever it is painted
        // again.
        Dice dice(index);
        const Bounds area = whole.bounds();
        for (int i = 0; i < 40; ++i) {
            // Ending at -60 keeps the sparks behind the breast; their trails point backwards too.
            const Vec2 place = dice.within({area.xMin + 50, 0.8 * area.yMin, -60, 0.8 * area.yMax});
            spark(canvas, place, {-dice.between(14, 44), 0}, dice.between(1.2, 3), AMBER);
        }
    });
}

} // namespace

// The sprite is mirrored, so the frame holds the bird facing left, though it is painted facing
// right.
Effect fireBird() {
    return {"firebird",
            &zorvane::FIRE_BIRD_EFFECT,
            {0.5, 0.93},
            alwaysAt({STARTING_PLACE - Vec2{0, 50}, 0, 1.5, true}),
            static_cast<int>(ATTITUDES.size()),
            paint};
}

} // namespace art
