// South Africa's young fighter: bright beadwork, and two feathers of his fire bird in his hair.
#include "tools/art/Palettes.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

using namespace palettes::tuvo;

// The quill runs from root to tip, and the order of its points decides which end is narrow and
// which takes the colour of the tip. With each colour named twice, both ends keep a plain stretch
// and the blend stays in the middle.
void feather(Canvas& canvas, const Points& quill, Colour base, Colour tip) {
    cel(canvas, ribbon(quill, {5, 24, 36, 37, 28, 1}),
        LinearGradient{quill.front(), quill.back(), evenly({base, base, tip, tip})}, TRINKET_STYLE, [&] {
            // One angle, from end to end of the quill, serves for every barb, so they stay
            // parallel even where the quill bends.
            const double angle = heading(quill.back() - quill.front());
            for (const Vec2 place : curve(quill).spaced(8))
                canvas.stroke(polyline({place + polar(24, angle - 40), place, place + polar(24, angle + 40)}),
                              INK.withAlpha(0.25), 1.8);
            // The shaft goes over the barbs, and tapers from 5 to 1 as the ends of the feather do.
            canvas.fill(ribbon(quill, {5, 1}), IVORY);
        });
}

void feathers(Canvas& canvas) {
    feather(canvas, {{-66, -44}, {-106, -72}, {-138, -120}}, FLAME, RED);
    feather(canvas, {{-68, -48}, {-100, -104}, {-108, -170}}, YELLOW, FLAME);
}

// Each strap is drawn lying flat, 330 long and 30 high, and then turned into place. The turns of
// 43 and 133 differ by 90, so the straps cross squarely, the second over the first. The pattern
// from -26 to -4 leaves 4 units of white along both edges.
void straps(Canvas& canvas) {
    for (const Placement& strap : {Placement{{-142, 112}, 43}, Placement{{104, 108}, 133}})
        canvas.placed(strap, [&] {
            cel(canvas, roundedBox(0, -30, 330, 0, 5), WHITE, TRINKET_STYLE, [&] {
                triangleBand(canvas, {0, -26, 330, -4}, 26, {PINK, WHITE, BLACK_HAIR, WHITE, TURQUOISE, WHITE});
            });
        });
}

// From the lowest hoop up, at drops of 22, 7 and -8. They are 15 apart but 22 wide with their ink,
// so each overlaps the one below it by 7. The lighter strokes are raised by 2 and 4, which puts
// the light on the upper side and makes the hoops look round.
void hoops(Canvas& canvas) {
    double drop = 22;
    for (const Colour colour : {PINK, YELLOW, TURQUOISE}) {
        canvas.stroke(neckline(drop), INK, 22);
        canvas.stroke(neckline(drop), shaded(colour, 0.3), 17);
        canvas.stroke(neckline(drop - 2), colour, 11);
        canvas.fill(brushStroke(neckline(drop - 4).spaced(7), 3), WHITE.withAlpha(0.6));
        drop -= 15;
    }
}

// Partly transparent, so that the skin shows through. The headband, from about -78 to -50 on the
// brow, later covers the hairline at -60.
void stubble(Canvas& canvas) {
    canvas.fill(scalp(-60), BLACK_HAIR.withAlpha(0.7));
}

// The feathers come first, so that the hair and the headband cover their roots.
void hair(Canvas& canvas) {
    feathers(canvas);
    Shape top = path("M-76 -50 L-74 -124 L66 -136 L72 -54 Z");
    // Circles along the outline give it a curly edge, and the block above fills the middle. They
    // are joined into one shape before painting, so the ink runs around the whole and not around
    // each circle.
    for (const Vec2 place : path("M-68 -66 C-80 -130 -66 -136 0 -144 C66 -150 76 -136 62 -70").spaced(17))
        top += circle(place, 13);
    cel(canvas, top, BLACK_HAIR, {.depth = 10, .ink = 5, .rim = 0.22}, [&] {
        // A fixed seed gives the same curls at every painting. Another draw put in before or
        // between these would move the curls that follow.
        Dice dice(2);
        for (int curl = 0; curl < 60; ++curl) {
            const Placement place{dice.within({-70, -150, 76, -76}), dice.between(-40, 70)};
            canvas.fill(brushStroke({{-6, 3}, {0, -3}, {6, 3}}, 2.8).placed(place), SUNLIGHT.withAlpha(0.16));
        }
    });
    band(canvas, browline(-64), 28, WHITE, [&] {
        const Colour colours[]{PINK, TURQUOISE, YELLOW};
        const Points places = browline(-64).spaced(8);
        // The colours repeat in threes: places 0, 1 and 2 are pink, turquoise and yellow, and 3 is
        // pink again. The turn grows with the distance from the middle, from 0 at x 0 to 10 at x
        // 70, so the triangles fan out around the head.
        for (std::size_t i = 0; i < places.size(); ++i)
            cel(canvas, polygon({{-11, 12}, {0, -11}, {11, 12}}).placed({places[i], places[i].x / 7}), colours[i % 3],
                {.depth = 0, .ink = 3.4});
    });
    bead(canvas, EAR_LOBE - Vec2{0, 4}, 7, YELLOW);
}

} // namespace

// The designators have to keep the order in which the fields are declared. Those left out keep
// their defaults, so nothing is painted behind him.
Sitter tuvoSitter() {
    return {.features = {.skin = SKIN,
                         .jaw = -4,
                         .nose = 1.1,
                         .browWidth = 9,
                         .browArch = 1,
                         .eyeSize = {0.94, 1.18},
                         .eyeSpread = 3,
                         .eyeSlant = -3,
                         .noseLength = 0.8,
                         .mouthWidth = 1.1,
                         .creases = 0.55},
            .expression = {.mouth = Mouth::Smile, .frown = 0.1, .browLift = 2, .eyes = 1.08, .gaze = {-2, 0}},
            .headSize = {1.04, 0.96},
            .neck = 0.92,
            .shoulders = 0.94,
            .tilt = 5,
            .top = -176,
            .right = 164,
            .cloth = straps,
            .ornaments = hoops,
            .markings = stubble,
            .headwear = hair};
}

} // namespace art::ui
