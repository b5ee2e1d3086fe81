/*
 * Paints four pieces of gear directly onto the canvas, in the coordinates of whatever placement
 * the caller has set. Parts go from back to front, so the order of the calls decides what hides a
 * join. The pieces share the cel and brass painters but no state.
 */
#include "tools/art/ui/Emblems.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

void shieldPattern(Canvas& canvas) {
    // The flanks run out to x 70, past the hide's half width of 60, which keeps their straight
    // closing edge off the shield.
    const Shape flank = path("M70 -95 C20 -70 14 -30 34 0 C14 30 20 70 70 95 Z").withMirrorImage();
    // Ever narrower strokes leave nested bands, with edges 9.5, 6.5 and 1.5 from the outline. The
    // fill that follows covers their inner halves.
    canvas.stroke(flank, INK, 19);
    canvas.stroke(flank, IVORY, 13);
    canvas.stroke(flank, INK, 3);
    canvas.fill(flank, rgb(0x2a1620));
    canvas.fill(path("M62 -40 L40 -28 L60 -16 L42 0 L60 16 L40 28 L62 40 Z").withMirrorImage(), IVORY);
    canvas.fill(box(-9, -120, 9, 120), INK);
    for (double y = -104; y <= 104; y += 16) {
        canvas.fill(diamond({0, y}, 7, 7.5), IVORY);
        canvas.fill(diamond({0, y}, 2.6, 2.8), RED);
    }
}

} // namespace

// The butt rings reach to 15 from the shaft's end and the binding starts at -112, so a length
// above 127 keeps them apart.
void spear(Canvas& canvas, double length) {
    cel(canvas, roundedBox(-length, -4, -60, 4, 3), MAHOGANY, {.depth = 3, .ink = 4, .light = {0, -1}});
    for (const double x : {-length, -length + 9})
        brassPiece(canvas, roundedBox(x, -5.5, x + 6, 5.5, 2), 1.2);
    cel(canvas, roundedBox(-112, -6, -70, 6, 3), IVORY, {.depth = 3, .ink = 3.5, .light = {0, -1}}, [&] {
        // Turned a quarter so that the stripes cross the shaft: 44 down the turned area runs from
        // x -70 to -114, just past the binding's end.
        canvas.placed({{-70, 0}, 90}, [&] {
            stripes(canvas, {-8, 0, 8, 44}, 6, {GOLD, RED, IVORY, GREEN, IVORY, RED});
        });
    });
    const Shape blade = path("M0 0 C-20 -8 -40 -17 -54 -15 C-64 -13 -66 -5 -74 -4 L-74 4 C-66 5 -64 13 -54 15 "
                             "C-40 17 -20 8 0 0 Z");
    cel(canvas, blade, rgb(0xf6f1e6), {.depth = 0, .ink = 4}, [&] {
        canvas.fill(box(-80, 0, 0, 20), LinearGradient{{-74, 0}, {}, evenly({rgb(0x77708f), rgb(0xb9b4c8)})});
    });
}

void shield(Canvas& canvas) {
    const Shape hide =
        path("M0 -120 C44 -88 60 -44 60 0 C60 44 44 88 0 120 C-44 88 -60 44 -60 0 C-60 -44 -44 -88 0 -120 Z");
    cel(canvas, hide, RED, {.depth = 13, .light = {1, -0.3}, .shadow = 0.35, .rim = 0.25},
        [&] { shieldPattern(canvas); });
    brassRim(canvas, hide, 5);
}

void cowrie(Canvas& canvas) {
    const Shape shell = path("M0 -20 C9 -19 14 -4 14 5 C14 14 7 20 0 20 C-7 20 -14 14 -14 5 C-14 -4 -9 -19 0 -20 Z");
    cel(canvas, shell, IVORY, {.depth = 4, .ink = 3.5, .shadow = 0.28}, [&] {
        canvas.fill(brushStroke({{0, -18}, {1, 0}, {0, 18}}, 4.5), EBONY);
        for (double y = -10; y <= 12; y += 4.4)
            canvas.fill(brushStroke({{-5, y}, {0.6, y}, {6, y}}, 1.8), EBONY);
    });
}

void coin(Canvas& canvas) {
    brassPiece(canvas, circle({}, 16), 1.3);
    canvas.stroke(circle({}, 11.5), BRASS_DARK, 1.3);
    // The dark star, 1 lower, must come first to show as the shadow of the light one.
    canvas.fill(star({0, 1}, 8, 9, 4.5), BRASS_DARK);
    canvas.fill(star({}, 8, 9, 4.5), BRASS_LIGHT);
}

} // namespace art::ui
