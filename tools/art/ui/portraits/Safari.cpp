// Ethiopia's champion: a mane of locks tipped with lightning, a gold circlet and a white shamma.
#include "tools/art/Palettes.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::safari;

void mane(Canvas& canvas) {
    constexpr int COUNT = 6;
    // Backs the locks with ink, so that no background shows between them near the head.
    canvas.fill(oval({-6, 30}, 100, 120), INK);
    // The factor 0.86 narrows the far side of the turned head.
    for (const double side : {-1.0, 0.86})
        for (int i = 0; i < COUNT; ++i) {
            const double low = i / (COUNT - 1.0);
            // The square keeps the upper tips far out and the root drops them quickly, which
            // rounds the mane. On the near side lock 0 ends at x -186, y -44, lock 1 at about
            // -182, 51 and lock 5 at -84, 168.
            const Vec2 tip{side * mix(186, 84, low * low), mix(-44, 168, std::sqrt(low))};
            lock(canvas,
                 {{side * 24, mix(-108, -70, low)},
                  {side * mix(84, 74, low), mix(-122, -30, low)},
                  {side * mix(132, 74, low), mix(-76, 70, low)},
                  tip},
                 22, i % 4 == 1 ? GREY_LOCKS : LOCKS);

            bead(canvas, tip, 8.5, i % 2 == 0 ? LIGHTNING : GOLD);
        }
}

void dress(Canvas& canvas) {
    // The same curve as the cloth's edge below, run the other way, so the two have to be changed
    // together.
    const Shape hem = path("M58 106 C50 190 -70 240 -216 330");
    cel(canvas,
        path("M58 106 C90 130 116 140 138 152 C176 190 180 300 180 380 L-216 380 L-216 330 C-70 240 50 190 58 106 Z"),
        COTTON, {.depth = 16, .ink = 6, .shadow = 0.26}, [&] {
            canvas.fill(brushStroke({{132, 170}, {80, 270}, {-30, 350}}, 9) +
                            brushStroke({{150, 220}, {120, 300}, {60, 380}}, 8),
                        SHADE.withAlpha(0.22));
            // Each narrower stroke covers the middle of the one before. On the cloth they reach
            // 48, 35, 22 and 9 from the edge, which leaves three bands of 13 and a cotton border
            // of 9.
            double width = 96;
            for (const Colour colour : {rgb(0x149048), GOLD, RED, COTTON}) {
                canvas.stroke(hem, colour, width);
                width -= 26;
            }
        });
}

void beardAndCirclet(Canvas& canvas) {
    const Shape beard =
        onHead("M-72 0 L-65 0 C-62 44 -50 70 -38 78 C-40 56 -24 50 0 53 C24 50 40 56 38 78 C50 70 64 44 72 10 "
               "C72 70 52 112 2 164 C-50 112 -76 70 -72 0 Z");
    // The hole bares the skin about the mouth, which paintFeatures draws after the headwear. It
    // reaches 31 to either side, enough for this mouth's 28.
    cel(canvas, beard.withHole(onHead("M-31 72 Q-28 60 0 60 Q28 60 31 72 Q26 92 0 90 Q-26 92 -31 72 Z")), LOCKS,
        {.depth = 6, .ink = 3.5, .rim = 0.2}, [&] {
            canvas.fill(onHead(brushStroke({{0, 94}, {1, 124}, {2, 166}}, 15) +
                               brushStroke({{16, 100}, {15, 120}, {9, 142}}, 4).withMirrorImage()),
                        GREY_LOCKS);
        });
    cel(canvas, scalp(-62), LOCKS, TRINKET_STYLE);
    // These points skip onHead, so the 14 does the work of the turn, which moves the middle by 16.
    // On each side the upper lock comes first and the lower one overlaps it.
    for (const double side : {-1.0, 0.72})
        for (const double rise : {28.0, 0.0})
            lock(canvas,
                 {{14 + side * 10, -76 - rise},
                  {14 + side * 48, -94 - rise},
                  {14 + side * (88 + rise / 3), -60 - rise},
                  {14 + side * (108 + rise / 2), 10 - rise}},
                 21, rise == 0 && side < 0 ? GREY_LOCKS : LOCKS);
    brassPiece(canvas, ribbon(browline(-54).spaced(9), {12, 12}), 1.8);
    const Shape gem = onHead(diamond({0, -60}, 13, 23));
    glow(canvas, gem, LIGHTNING, 16);
    cel(canvas, gem, LIGHTNING, TRINKET_STYLE);
    sparkle(canvas, {20, -66}, 15);
}

} // namespace

// A frown of 1.25 and a lift of -2 bring the inner ends of the brows down from y -20 to -6.75.
Sitter safariSitter() {
    return {.features = {.skin = SKIN,
                         .iris = rgb(0x22b8f0),
                         .jaw = -1,
                         .nose = 0.8,
                         .lips = 0.75,
                         .browWidth = 11.5,
                         .browArch = 5,
                         .eyeSize = {0.92, 1},
                         .eyeSpread = -3,
                         .eyeSlant = 4,
                         .noseLength = 1.08},
            .expression = {.mouth = Mouth::Firm, .frown = 1.25, .browLift = -2, .eyes = 0.9},
            .headSize = {1.04, 1.04},
            .neck = 1.05,
            .shoulders = 1.04,
            .tilt = 3,
            .top = -152,
            .right = 192,
            .behind = mane,
            .ornaments = dress,
            .headwear = beardAndCirclet};
}

} // namespace art::ui
