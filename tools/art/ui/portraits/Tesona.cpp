// Ghana's brawler: bearded and bull-necked, in kente and a chief's gold.
#include "tools/art/Palettes.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::tesona;

// The cloth, its fold and its border are painted in that order, so that the fold darkens the weave
// but not the border.
void robe(Canvas& canvas) {
    const Shape cloth = path("M66 100 L190 120 C150 200 136 300 134 380 L-190 380 C-110 320 20 240 66 100 Z");
    cel(canvas, cloth, GOLD, {.depth = 10, .ink = 6, .shadow = 0.3}, [&] {
        canvas.placed({{60, 100}, 32}, [&] { kente(canvas, {-130, -90, 220, 400}, 31); });
        canvas.fill(brushStroke({{124, 140}, {70, 260}, {-40, 380}}, 16), SHADE.withAlpha(0.3));
        // The border follows the robe's own outline. The narrower red goes over the ink and leaves
        // (24 - 18) / 2 = 3 units of ink on each side of it.
        canvas.stroke(cloth, INK, 24);
        canvas.stroke(cloth, RED, 18);
    });
}

// The pendant follows the beads and so covers the middle of the row. Its disc, star and red bead
// repeat the centre (2, 196), and have to be moved together.
void chain(Canvas& canvas) {
    beadRow(canvas, neckline(26), 10, {GOLD});
    brassPiece(canvas, circle({2, 196}, 28), 2.2);
    canvas.stroke(star({2, 196}, 10, 23, 16), BRASS_DARK, 2);
    bead(canvas, {2, 196}, 9.5, RED);
}

// From the hair outwards, each piece hiding an edge of the one before. The band is 30 wide about a
// line at -62, so on the brow it covers -77 to -47 and with it the hairline at -60.
void beardAndCrown(Canvas& canvas) {
    cel(canvas, scalp(-60), BLACK_HAIR, TRINKET_STYLE);
    // Down one cheek, along the upper edge at about y 52, and back under the chin. The last curve
    // only bends towards its control point at 154: its lowest point is (122 + 2 * 154 + 122) / 4 =
    // 138.
    const Shape beard = onHead("M-72 -6 L-64 -6 C-62 30 -52 46 -36 52 Q-20 48 0 52 Q20 48 36 52 C54 46 66 30 72 4 "
                               "C82 50 76 96 48 122 Q0 154 -48 122 C-78 96 -84 44 -72 -6 Z");
    // The hole leaves the skin around the mouth bare. The mouth itself comes later, over the
    // headwear.
    cel(canvas, beard.withHole(onHead("M-36 76 Q-34 58 0 60 Q34 58 36 74 Q34 98 0 98 Q-34 98 -36 76 Z")), BLACK_HAIR,
        {.depth = 7, .ink = 3.5, .rim = 0.2});
    band(canvas, browline(-62), 30, rgb(0x33203c), [&] {
        // The same line as the band's, so that the diamonds sit along its middle. A change to one
        // -62 needs the other.
        for (const Vec2 place : browline(-62).spaced(8))
            cel(canvas, diamond(place, 9, 11), GOLD, {.depth = 3, .ink = 0});
    });
    // The foot of the crown, at -50, lies within the band, so it has to be painted after it.
    brassPiece(canvas, onHead("M-20 -50 L-36 -102 L-14 -90 L0 -134 L14 -90 L36 -102 L20 -50 Z"), 2.4);
    bead(canvas, {16, -74}, 9, RED);
}

} // namespace

Sitter tesonaSitter() {
    return {.features = {.skin = SKIN,
                         .jaw = 9,
                         .nose = 1.36,
                         .lips = 1.1,
                         .browWidth = 15,
                         .browArch = -3,
                         .eyeSize = {0.84, 0.92},
                         .eyeSpread = 1,
                         .noseLength = 0.86,
                         .mouthWidth = 1.2},
            .expression = {.mouth = Mouth::Laugh, .frown = 1.15, .browLift = -2, .eyes = 0.85},
            .headSize = {1.17, 1.06},
            .neck = 1.5,
            .shoulders = 1.14,
            .tilt = 4,
            .top = -156,
            .right = 196,
            .cloth = robe,
            .ornaments = chain,
            .headwear = beardAndCrown};
}

} // namespace art::ui
