/*
 * Fills an area with repeated motifs, either square by square through a scaled unit cell or by
 * stepping along the area in its own coordinates. Colour lists are walked by index and start again
 * at their end. The loops stop at the first motif that would begin beyond the area, so the last
 * one may stick out and the caller has to clip it.
 */
#include "tools/art/paint/Weave.h"

namespace art {
namespace {

/// Visits the squares that cover the area, each in a system of its own that runs from 0 to 1.
void forEachCell(Canvas& canvas, const Bounds& area, double cell, const std::function<void(int, int)>& paintCell) {
    // An area 100 high with cells of 30 gets rows at 0, 30, 60 and 90, the last reaching 20 too
    // far. The cell size must be above 0, or the loop would not end.
    for (int row = 0; row * cell < area.height(); ++row)
        for (int column = 0; column * cell < area.width(); ++column)
            canvas.placed({.origin = {area.xMin + column * cell, area.yMin + row * cell}, .scale = cell},
                          [&] { paintCell(column, row); });
}

// The list must hold at least one colour, since the remainder by its size picks the entry: with
// three colours, index 4 gives the second.
Colour inTurn(const std::vector<Colour>& colours, int index) {
    return colours[static_cast<std::size_t>(index) % colours.size()];
}

} // namespace

void kente(Canvas& canvas, const Bounds& area, double cell) {
    canvas.fill(box(area), GOLD);
    forEachCell(canvas, area, cell, [&](int column, int row) {
        // Squares alternate like a chessboard between crossbars and upright blocks. The gold
        // filled in beforehand shows through wherever a square leaves a gap.
        if ((column + row) % 2 == 1)
            canvas.fill(box(0, 0.2, 1, 0.37) + box(0, 0.63, 1, 0.8), INK.withAlpha(0.8));
        else
            canvas.fill(box(0, 0, 0.4, 1) + box(0.6, 0, 1, 1), row % 2 == 1 ? GREEN : RED);
    });
}

void plaid(Canvas& canvas, const Bounds& area, double cell, Colour bar) {
    for (double x = area.xMin; x < area.xMax; x += cell)
        canvas.fill(box(x, area.yMin, x + 0.27 * cell, area.yMax), bar);
    for (double y = area.yMin; y < area.yMax; y += cell)
        canvas.fill(box(area.xMin, y, area.xMax, y + 0.27 * cell), bar);
}

void adire(Canvas& canvas, const Bounds& area, double cell, Colour resist) {
    forEachCell(canvas, area, cell, [&](int column, int row) {
        if ((column + row) % 2 == 1) {
            canvas.stroke(circle({0.5, 0.5}, 0.33), resist, 0.08);
            canvas.fill(circle({0.5, 0.5}, 0.12), resist);
            return;
        }
        for (const double x : {0.28, 0.5, 0.72})
            canvas.stroke(polyline({{x, 0.25}, {x, 0.75}}), resist, 0.07);
    });
}

void stripes(Canvas& canvas, const Bounds& area, double thickness, const std::vector<Colour>& colours) {
    for (int i = 0; i * thickness < area.height(); ++i) {
        const double top = area.yMin + i * thickness;
        // Each stripe runs on under the next, so that no seam shows between them.
        canvas.fill(box(area.xMin, top, area.xMax, std::min(top + 2 * thickness, area.yMax)), inTurn(colours, i));
    }
}

void triangleBand(Canvas& canvas, const Bounds& area, double base, const std::vector<Colour>& colours) {
    // Triangles are centred half a base apart, alternately upright and hanging, so that their
    // slanted sides meet. The first is centred on the left edge; for a width of 40 and a base of
    // 20 the centres are 0, 10, 20, 30 and 40.
    for (int i = 0; (i - 1) * base / 2 < area.width(); ++i) {
        const double x = area.xMin + i * base / 2;
        const double tip = i % 2 == 0 ? area.yMin : area.yMax;
        const double foot = i % 2 == 0 ? area.yMax : area.yMin;
        canvas.fill(polygon({{x - base / 2, foot}, {x, tip}, {x + base / 2, foot}}), inTurn(colours, i));
    }
}

void diamondBand(Canvas& canvas, const Bounds& area, double pitch, const std::vector<Colour>& colours) {
    for (int i = 0; i * pitch < area.width(); ++i) {
        const Vec2 centre{area.xMin + (i + 0.5) * pitch, area.center().y};
        canvas.fill(diamond(centre, pitch / 2, area.height() / 2), inTurn(colours, i));
        canvas.fill(diamond(centre, pitch / 4, area.height() / 4), inTurn(colours, i + 1));
    }
}

Shape diamond(Vec2 centre, double halfWidth, double halfHeight) {
    return polygon({{-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}, {0, halfHeight}}).moved(centre);
}

Shape zigzag(const Bounds& area, double pitch) {
    Points corners;
    // Corners lie half a pitch apart, and the extra step lets the line reach the right edge: a
    // width of 9 and a pitch of 3 give seven corners, from 0 to 9.
    for (int i = 0; (i - 1) * pitch / 2 < area.width(); ++i)
        corners.push_back({area.xMin + i * pitch / 2, i % 2 == 0 ? area.yMax : area.yMin});
    return polyline(corners);
}

} // namespace art
