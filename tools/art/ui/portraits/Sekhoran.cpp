// Egypt's king: the striped headcloth with its cobra, a plaited beard and a broad collar.
#include "tools/art/Palettes.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::sekhoran;

// rise is how much lower a stripe's ends lie than its middle: 22 lets the stripes of the wings
// fall to the sides, 0 keeps them level. The dimming is centred on y 40, behind the lower face.
void striped(Canvas& canvas, const Shape& piece, double rise, double dimming) {
    cel(canvas, piece, BRIGHT_GOLD, PORTRAIT_STYLE, [&] {
        for (double y = -132; y < 260; y += 21)
            canvas.stroke(curve({{-150, y + rise}, {6, y}, {140, y + rise}}), LAPIS, 10);
        canvas.flood(halo({0, 40}, 150, SHADE.withAlpha(dimming)));
    });
}

void wings(Canvas& canvas) {
    striped(canvas,
            path("M0 -126 C50 -126 84 -104 96 -66 L128 84 Q100 124 50 140 L-60 140 Q-116 124 -148 84 L-108 -66 C-94 "
                 "-104 -56 -126 0 -126 Z"),
            22, 1);
}

void dress(Canvas& canvas) {
    // The widest ring comes first. Steps of 17 take the drop from 92 to 7, and bands 16 wide leave
    // 1 between them in the middle.
    double drop = 92;
    for (const Colour colour : {BRIGHT_GOLD, RED, FAIENCE, BRIGHT_GOLD, LAPIS, BRIGHT_GOLD}) {
        band(canvas, neckline(drop), 16, colour, [&] {
            // The strokes point at the neck: -0.2 goes as far outwards from the place as 0.2 goes
            // towards {0, 90}. In the middle of the innermost ring that is about 12.6 each way,
            // enough to cross a band whose half width is 8.
            for (const Vec2 place : neckline(drop).spaced(26))
                canvas.stroke(polyline({mix(place, {0, 90}, 0.2), mix(place, {0, 90}, -0.2)}), INK.withAlpha(0.35),
                              1.6);
        });
        drop -= 17;
    }
    striped(canvas, path("M-118 104 L-60 70 Q-52 150 -52 250 Q-78 260 -102 250 Q-102 160 -118 104 Z"), 0, 0.5);
    striped(canvas, path("M104 104 L52 70 Q50 150 56 248 Q76 256 96 246 Q92 160 104 104 Z"), 0, 0.5);
    // The top starts at y 100, above the chin's lowest point at 111, so the head, painted later,
    // covers the join.
    cel(canvas, path("M0 100 L32 100 L37 166 Q18 174 -3 166 Z"), LAPIS, TRINKET_STYLE, [&] {
        for (double y = 124; y < 170; y += 13)
            canvas.stroke(curve({{-6, y}, {17, y + 4}, {40, y}}), BRIGHT_GOLD, 4.4);
    });
}

void headcloth(Canvas& canvas) {
    cel(canvas, onHead("M-80 -36 C-90 -92 -54 -126 0 -126 C52 -126 84 -92 75 -38 Q0 -70 -80 -36 Z"), BRIGHT_GOLD,
        PORTRAIT_STYLE, [&] {
            for (double x = -84; x <= 84; x += 24)
                canvas.stroke(onHead(curve({{x * 0.86, -36}, {x, -84}, {x * 0.8, -132}})), LAPIS, 10.5);
        });
    brassPiece(canvas, pairOnHead("M62 -44 L75 -40 L73 6 L65 4 Z"), 1.8);
    // Follows the lower edge of the cloth, whose middle is at about y -53, and covers it.
    brassPiece(canvas, ribbon(browline(-54).spaced(9), {17, 17}), 2);
    const Shape hood = onHead(
        "M-5 -50 C-6 -72 -20 -90 -17 -110 C-15 -122 -8 -126 0 -126 C8 -126 15 -122 17 -110 C20 -90 6 -72 5 -50 Z");
    brassPiece(canvas, hood, 2.2);
    cel(canvas, onHead(oval({0, -98}, 6, 15)), RED, {.depth = 2, .ink = 2.5});
    brassPiece(canvas, onHead("M-10 -130 Q2 -144 14 -130 Q12 -116 4 -112 Q-8 -116 -10 -130 Z"), 1.8);
    canvas.fill(onHead(circle({-3, -128}, 2) + circle({9, -128}, 2)), INK);
}

} // namespace

// At 0.68 open the middle points of the upper lids lie at y -3.9 and -5.6 instead of -9 and -11,
// and the gaze points 1.5 down.
Sitter sekhoranSitter() {
    return {.features = {.skin = SKIN,
                         .jaw = 1,
                         .nose = 0.72,
                         .lips = 0.72,
                         .browWidth = 6,
                         .browArch = 6,
                         .eyeSize = {1.1, 1},
                         .eyeSpread = -1,
                         .eyeSlant = 3,
                         .noseLength = 1.14,
                         .mouthWidth = 0.86,
                         .liner = 13,
                         .creases = 0.7},
            .expression = {.mouth = Mouth::Firm, .frown = 0, .browLift = 1, .eyes = 0.68, .gaze = {0, 1.5}},
            .headSize = {1.03, 1},
            .neck = 0.95,
            .top = -150,
            .right = 174,
            .behind = wings,
            .ornaments = dress,
            .headwear = headcloth};
}

} // namespace art::ui
