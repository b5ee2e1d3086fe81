/*
 * Paints the wallet's plate and icons, the battle's bars, the narrator's board and the select
 * dais, and addPanelJobs ties each painter to its frame. Plates, bars and board take their area
 * from the canvas less a small margin and so follow its size; the icons and the dais have fixed
 * sizes. The rage fill, the health fill and the parchment flood the canvas and rely on a clip to
 * give them their shape.
 */
#include "tools/art/ui/Panels.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Emblems.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

/// The game shows the narrator's board this much higher than it is stored.
constexpr double BOARD_STRETCH = 1.5;

void walletPlate(Canvas& canvas) {
    const Bounds area = inset(canvas, 7);
    plaque(canvas, chamferedBox(area, 15), EBONY, 5);
    for (const double y : {area.yMin, area.yMax})
        brassPiece(canvas, diamond({area.center().x, y}, 12, 4.5), 1);
}

void barFrame(Canvas& canvas) {
    const Bounds area = inset(canvas, 5);
    plaque(canvas, chamferedBox(area, 13), shaded(EBONY, 0.4), 4, [&] {
        // Both rows are 7 high and keep 4 from their edge: the lower one runs from yMax - 11 to
        // yMax - 4.
        for (const double top : {area.yMin + 4, area.yMax - 11})
            canvas.stroke(zigzag({area.xMin, top, area.xMax, top + 7}, 14), GOLD.withAlpha(0.3), 1.3);
    });
}

void rageFill(Canvas& canvas) {
    const Bounds area = inset(canvas, 5);
    canvas.clipped(chamferedBox(area, 11), [&] {
        canvas.flood(
            wash(area.yMin, area.yMax, {RAGE_LIGHT, RAGE_BLUE, shaded(RAGE_BLUE, 0.2), RAGE_BLUE, RAGE_LIGHT}));
        // Chevrons 33 wide, one every 26, start left of the canvas, so the pattern is already
        // under way at the left edge. The clip cuts off what overhangs.
        for (double x = -30; x < area.xMax; x += 26)
            canvas.fill(path("M0 0 L11 0 L33 35.5 L11 71 L0 71 L22 35.5 Z").moved({x, 0}), WHITE.withAlpha(0.35));
    });
}

void healthBack(Canvas& canvas) {
    const Bounds area = inset(canvas, 1);
    canvas.fill(chamferedBox(area, 5), INK);
    canvas.fill(chamferedBox(inset(canvas, 4), 3), wash(area.yMin, area.yMax, {rgb(0x1c0a10), rgb(0x4a1820)}));
}

/// Rich in red, since the game warns of low health by tinting it and a tint can only take colour away.
void healthFill(Canvas& canvas) {
    const Bounds area{3, 4, canvas.width() - 3.0, canvas.height() - 5.0};
    canvas.clipped(chamferedBox(area, 3), [&] {
        canvas.flood(wash(area.yMin, area.yMax, {rgb(0xf4ffb0), rgb(0xd2f04a), rgb(0xb0d82c), rgb(0x8fb41c)}));
        canvas.fill(box(area.xMin, area.yMin + 3, area.xMax, area.yMin + 10), WHITE.withAlpha(0.45));
    });
}

// The flood ignores `area`, so the caller has to clip first, as narratorBoard does. The blurred
// stroke is centred on the edge, and the clip keeps its inner half as a darkened margin.
void parchment(Canvas& canvas, const Bounds& area) {
    canvas.flood(wash(area.yMin, area.yMax, {rgb(0xfff6dc), rgb(0xf8e8c0), rgb(0xf0d8a4)}));
    Dice dice(11);
    for (int fibre = 0; fibre < 420; ++fibre) {
        const Vec2 start = dice.within(area);
        canvas.stroke(polyline({start, start + Vec2{dice.between(8, 46), dice.between(-1, 1)}}), rgb(0xa87838, 0.07),
                      1.6);
    }
    canvas.blurred(9, [&] { canvas.stroke(box(area), rgb(0xa8642a, 0.5), 26); });
}

void narratorBoard(Canvas& canvas) {
    // Drawn in the proportions the player sees and squeezed for storing: on a canvas 200 high the
    // board reaches down to 300 - 7 = 293, is stored to 195.3 and is shown at 293 again.
    canvas.stretched({}, {1, 1 / BOARD_STRETCH}, [&] {
        const Bounds area{7, 7, canvas.width() - 7.0, canvas.height() * BOARD_STRETCH - 7};
        const Shape board = chamferedBox(area, 16);
        canvas.clipped(board, [&] {
            parchment(canvas, area);
            // Turned by 90 degrees, a strip runs down from its origin and its height of 12 extends
            // to the left. Hence the uneven offsets: the strips cover xMin + 3 to xMin + 15 and
            // xMax - 15 to xMax - 3.
            for (const double x : {area.xMin + 15, area.xMax - 3})
                canvas.placed({{x, 0}, 90}, [&] { wovenStrip(canvas, {0, 0, area.yMax, 12}); });
        });
        brassRim(canvas, board, 7);
    });
}

/// A round woven mat on a low drum, seen from the side, on which the chosen fighter stands. It is narrower than its
/// frame, to keep clear of the unlock button.
void dais(Canvas& canvas) {
    const Vec2 centre{canvas.centre().x - 22, 32};
    const Vec2 radius{186, 26};
    // This oval lies 9 lower and shows below the mat as the side of the drum.
    cel(canvas, oval(centre + Vec2{0, 9}, radius.x, radius.y), EBONY, {.depth = 0, .ink = 4});
    // The mat is drawn as circles of radius 100 and flattened to 186 by 26. The brass rim is
    // painted outside the stretch, which would make its width uneven.
    canvas.stretched(centre, radius * 0.01, [&] {
        canvas.fill(circle({}, 100), rgb(0x7a2418));
        canvas.fill(star({}, 22, 97, 80), GOLD);
        canvas.fill(circle({}, 78), INK);
        canvas.fill(circle({}, 75), RadialGradient{{}, 75, evenly({rgb(0xf6cf86), rgb(0xc8843c)})});
        for (double ring = 12; ring < 75; ring += 12)
            canvas.stroke(circle({}, ring), rgb(0x7a3a18, 0.4), 1.6);
    });
    brassRim(canvas, oval(centre, radius.x, radius.y), 3.5);
}

} // namespace

void addPanelJobs(Jobs& jobs) {
    addGlobalFrame(jobs, frames::WALLET_PLATE, walletPlate);
    addGlobalFrame(jobs, frames::WALLET_LEFT_ICON, [](Canvas& canvas) {
        canvas.placed({canvas.centre(), 24}, [&] { cowrie(canvas); });
    });
    addGlobalFrame(jobs, frames::WALLET_RIGHT_ICON, [](Canvas& canvas) {
        canvas.placed({canvas.centre(), 0, 0.98}, [&] { coin(canvas); });
    });
    addGlobalFrame(jobs, frames::HEALTH_BAR_FRAME, barFrame);
    addGlobalFrame(jobs, frames::RAGE_BAR_FILL, rageFill);
    addGlobalFrame(jobs, frames::HEALTH_BAR_BACK, healthBack);
    addGlobalFrame(jobs, frames::HEALTH_BAR_FILL, healthFill);
    addGlobalFrame(jobs, frames::NARRATOR_BOARD, narratorBoard);
    addGlobalFrame(jobs, frames::SELECT_FOOTER, dais);
}

} // namespace art::ui
