// Nigeria's acrobat: her hair dressed high and hung with coral, over indigo adire.
#include "tools/art/Palettes.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::wembara;

// The lock ends at y 112 and the beads run from 92 to 130, so they cover its tip.
void braid(Canvas& canvas) {
    lock(canvas, {{-40, -150}, {-98, -128}, {-116, -50}, {-106, 40}, {-116, 112}}, 26, lit(BLACK_HAIR, 0.06));
    beadRow(canvas, polyline({{-112, 92}, {-120, 130}}), 9, {CORAL});
}

void crest(Canvas& canvas) {
    cel(canvas, path("M-72 -60 C-92 -120 -66 -172 -14 -172 C36 -172 66 -126 58 -70 Q0 -110 -72 -60 Z"), BLACK_HAIR,
        PORTRAIT_STYLE, [&] {
            // Eight strands, from x -70 to 56. Their feet are 18 apart, but their upper ends are
            // only 0.2 * 18 = 3.6 apart, from -28 to -2.8, so they draw together towards the top.
            for (double x = -70; x < 60; x += 18)
                canvas.stroke(curve({{x, -80}, {x - 4, -130}, {-14 + 0.2 * x, -176}}), SUNLIGHT.withAlpha(0.12), 3);
        });
    beadRow(canvas, path("M-77 -104 Q-8 -142 57 -108"), 7.5, {CORAL});
    beadRow(canvas, path("M-66 -140 Q-12 -168 42 -140"), 6.5, {GOLD, CORAL});
}

// The lines of the sides come first, so that the cloth lies over them wherever they meet.
void bodice(Canvas& canvas) {
    canvas.stroke(path("M-92 200 Q-104 260 -106 380 M80 200 Q92 260 92 380"), INK.withAlpha(0.7), 4);
    const Shape cloth = path("M-99 232 C-80 204 -30 204 4 230 C34 206 76 208 90 232 C106 270 92 300 86 380 L-96 380 "
                             "C-102 300 -112 270 -99 232 Z");
    cel(canvas, cloth, INDIGO, {.depth = 16, .ink = 5}, [&] {
        // Turned by 45, the square of pattern stands on a corner and narrows again towards the
        // hem. At y 380 it still reaches about 138 to either side of the middle, and the cloth
        // only 96. A smaller square or a longer bodice could leave plain indigo at the corners.
        canvas.placed({{0, 150}, 45}, [&] { adire(canvas, {-60, -60, 260, 260}, 34, RESIST); });
        canvas.stroke(cloth, RESIST, 12);
    });
}

// From the lowest row up. The rows are 14 apart, twice the bead's radius of 7, so they just touch.
// Only x is drawn in, to fit her narrow neck and shoulders; scaling y as well would push the rows
// into each other.
void collar(Canvas& canvas) {
    for (const double drop : {40.0, 26.0, 12.0, -2.0})
        beadRow(canvas, neckline(drop).mapped([](Vec2 point) { return Vec2{0.8 * point.x, point.y}; }), 7, {CORAL});
}

// The sweep of hair over the brow follows the crest and covers its lower edge, and the beads and
// the hoops go over both.
void hair(Canvas& canvas) {
    crest(canvas);
    const Shape sweep =
        onHead("M-71 0 C-92 -50 -66 -110 0 -110 C60 -110 82 -56 71 -6 C64 -44 40 -62 4 -72 C-34 -62 -62 -42 -71 0 Z");
    cel(canvas, sweep, BLACK_HAIR, TRINKET_STYLE, [&] {
        canvas.stroke(pairOnHead("M14 -80 Q56 -72 70 -36 M16 -98 Q58 -92 74 -56"), SUNLIGHT.withAlpha(0.16), 3);
    });
    beadRow(canvas, onHead("M-78 -40 C-60 -96 56 -100 72 -44"), 7.5, {CORAL});
    beadRow(canvas, onHead("M3 -72 L3 -56"), 5, {GOLD, CORAL});
    // The near hoop is centred 19 below the lobe and is 21 in half its height, so its top passes 2
    // above the lobe and it seems to hang through it. The far one is narrower, as if seen from the
    // side, and its place is a plain number that does not follow `EAR_LOBE`.
    for (const Shape& hoop : {oval(EAR_LOBE + Vec2{0, 19}, 15, 21), oval({76, 54}, 7, 19)}) {
        // The gold over the wider ink leaves (9 - 4.6) / 2 = 2.2 of outline on both sides of the
        // ring.
        canvas.stroke(hoop, INK, 9);
        canvas.stroke(hoop, GOLD, 4.6);
    }
}

} // namespace

// The braid is the only painter behind the body; the rest of the hair is headwear. No markings are
// given, so that painter stays empty.
Sitter wembaraSitter() {
    return {.features = {.skin = SKIN,
                         .lipTint = rgb(0xc02a30, 0.75),
                         .jaw = -12,
                         .nose = 0.8,
                         .lips = 1.3,
                         .browWidth = 5,
                         .browArch = 2,
                         .eyeSize = {1.06, 1.04},
                         .eyeSpread = 1.5,
                         .eyeSlant = 5,
                         .noseLength = 0.86,
                         .mouthWidth = 0.92,
                         .liner = 7,
                         .creases = 0.2},
            .expression = {.mouth = Mouth::Smirk, .frown = 0.1, .browLift = 1, .eyes = 0.96, .gaze = {-2, 0}},
            .headSize = {1.02, 0.94},
            .neck = 0.72,
            .shoulders = 0.78,
            .tilt = -5,
            .top = -166,
            .right = 130,
            .behind = braid,
            .cloth = bodice,
            .ornaments = collar,
            .headwear = hair};
}

} // namespace art::ui
