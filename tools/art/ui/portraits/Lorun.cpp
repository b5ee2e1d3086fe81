// Kenya's warrior: long braids dressed in ochre, a beaded collar and a red shuka.
#include "tools/art/Palettes.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::lorun;

// Painted before the head but with its tilt and size. In both loops the outermost braid comes
// first and the nearer ones overlap it.
void braids(Canvas& canvas) {
    for (const double out : {20.0, 8.0})
        lock(canvas, {{46, -60}, {62 + out, 0}, {58 + out, 80}, {62 + 1.4 * out, 160}}, 16, shaded(OCHRE, 0.35));
    // out shifts each point by a different share, so the braids fan out: at 62 the end lies at x
    // -157, y 145, and at -2 at x -61, y 177.
    for (const double out : {62.0, 46.0, 30.0, 14.0, -2.0})
        lock(canvas,
             {{-44, -84 + (60 - out) / 2}, {-72 - 0.5 * out, -24}, {-66 - out, 70}, {-64 - 1.5 * out, 176 - out / 2}},
             17, OCHRE);
}

void dress(Canvas& canvas) {
    const Shape shuka =
        path("M44 110 C76 134 98 144 116 152 C156 170 156 260 160 380 L-150 380 C-140 290 -10 240 44 118 Z");
    const Shape cape =
        path("M-54 110 C-86 132 -116 140 -144 150 C-196 172 -192 290 -196 380 L-150 380 C-140 280 -100 190 -54 118 Z");
    cel(canvas, cape, rgb(0xb8181c), PORTRAIT_STYLE, [&] {
        canvas.placed({{-60, 110}, 112}, [&] {
            stripes(canvas, {-20, -10, 320, 140}, 7, {rgb(0xb8181c), rgb(0xb8181c), rgb(0x5a1438)});
        });
    });
    cel(canvas, shuka, rgb(0xe0241e), {.depth = 14, .ink = 6, .shadow = 0.34}, [&] {
        canvas.placed({{40, 110}, 30}, [&] { plaid(canvas, {-120, -40, 240, 380}, 36, rgb(0x2a1450, 0.5)); });
    });
    // The lowest row comes first. In the middle the rows are 10.5 apart and the beads 10.8 across,
    // so each row just covers the edge of the one below. The last drop is -2.5.
    double drop = 50;
    for (const Colour colour : {IVORY, RED, IVORY, ORANGE, SKY, IVORY}) {
        // Ornaments do not get the narrowing that neck and shoulders give the body, so the collar
        // is drawn in here.
        beadRow(canvas, neckline(drop).mapped([](Vec2 point) { return Vec2{0.9 * point.x, point.y}; }), 5.4, {colour});
        drop -= 10.5;
    }
}

void cheekPaint(Canvas& canvas) {
    canvas.fill(
        onHead((brushStroke({{28, 22}, {46, 25}, {66, 17}}, 6.5) + brushStroke({{34, 33}, {48, 36}, {64, 30}}, 5.5))
                   .withMirrorImage()),
        rgb(0xe8542a));
}

void hair(Canvas& canvas) {
    cel(canvas, scalp(-64), OCHRE, TRINKET_STYLE, [&] {
        for (double x = -72; x <= 72; x += 12)
            canvas.stroke(onHead(curve({{x * 1.1, -30}, {x, -74}, {x * 0.5 - 8, -114}})), INK.withAlpha(0.55), 2.6);
    });
    for (const double y : {-66.0, -56.0})
        beadRow(canvas, browline(y), 5.2, {IVORY, SKY, IVORY, RED});
    cel(canvas, onHead("M0 -126 L19 -64 L0 -38 L-19 -64 Z"), rgb(0xe8eef4), TRINKET_STYLE,
        [&] { canvas.fill(onHead("M0 -126 L0 -38 L-30 -64 Z"), rgb(0x8890b0, 0.6)); });
    // The lobe needs no onHead, as the turn moves nothing at x -76. The string is about 42 long
    // and a bead 13.2 across, which makes four beads, one of each colour.
    beadRow(canvas, polyline({EAR_LOBE, EAR_LOBE + Vec2{-2, 42}}), 6.6, {IVORY, SKY, ORANGE, RED});
}

} // namespace

// top has to clear the tallest thing worn, because the portrait is scaled by it. The headpiece's
// tip at y -126 lands near -134 once the head is sized and tilted.
Sitter lorunSitter() {
    return {.features = {.skin = SKIN,
                         .jaw = -9,
                         .nose = 0.98,
                         .lips = 1.3,
                         .browWidth = 7,
                         .browArch = -5,
                         .eyeSize = {1.04, 0.86},
                         .eyeSpread = 2,
                         .eyeSlant = -2,
                         .noseLength = 1.1,
                         .mouthWidth = 0.9},
            .expression = {.mouth = Mouth::Firm, .frown = 0.75, .eyes = 0.85, .gaze = {2, 0}},
            .headSize = {0.93, 1.04},
            .neck = 0.86,
            .shoulders = 0.92,
            .tilt = -4,
            .top = -146,
            .right = 164,
            .behind = braids,
            .ornaments = dress,
            .markings = cheekPaint,
            .headwear = hair};
}

} // namespace art::ui
