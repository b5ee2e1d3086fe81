#include "tools/art/stages/scenery/Terrain.h"

namespace art {
namespace {

/// Pixels to a unit of the picture that is worked out, and then shrunk to smooth its edges.
constexpr int FINENESS = 2;
/// How much of the sun comes from the viewer's side, so that slopes which face us are not all dark.
constexpr double FRONT_LIGHT = 0.3;

using Row = std::vector<double>;

Row heightsAt(const Terrain& terrain, double distance, int columns) {
    Row heights(columns);
    for (int column = 0; column < columns; ++column)
        heights[column] = terrain.height({terrain.area.xMin + static_cast<double>(column) / FINENESS, distance});
    return heights;
}

/// For each column, the height up to which the land on its sunny side keeps the sun off.
Row shadowLine(const Row& heights, Vec2 sun) {
    const double fall = std::abs(sun.y / sun.x) / FINENESS;
    Row line(heights.size());
    double level = 0;
    for (std::size_t step = 0; step < heights.size(); ++step) {
        const std::size_t column = sun.x < 0 ? step : heights.size() - 1 - step;
        line[column] = level = std::max(level - fall, heights[column]);
    }
    return line;
}

/// `rise` is the land's gain in height for a unit to the right and for a unit of depth.
Slope slopeOf(Vec2 place, Vec2 rise, Vec2 sun) {
    const double level = 1 / std::sqrt(1 + rise.x * rise.x + rise.y * rise.y);
    const double facing = (-rise.x * sun.x - sun.y + rise.y * FRONT_LIGHT) * level;
    return {.place = place, .steepness = 1 - level, .light = std::clamp(facing, 0.0, 1.0)};
}

} // namespace

void paintTerrain(Canvas& canvas, const Terrain& terrain) {
    const int columns = static_cast<int>(terrain.area.width()) * FINENESS;
    const int rows = static_cast<int>(terrain.area.height()) * FINENESS;
    const Vec2 sun = unit(terrain.sun);
    Canvas picture(columns, rows);
    const auto pixels = picture.pixels();
    std::vector<int> paintedUpTo(columns, 0);

    Row nearer = heightsAt(terrain, -1, columns);
    for (double distance = 0; distance < terrain.depth; ++distance) {
        const Row heights = heightsAt(terrain, distance, columns);
        const Row shadows = shadowLine(heights, sun);
        for (int column = 0; column < columns; ++column) {
            const double height = heights[column];
            const int top = std::min(rows, static_cast<int>((height + distance * terrain.tilt) * FINENESS));
            if (height < 0 || top <= paintedUpTo[column])
                continue;
            const double across = heights[std::min(column + 1, columns - 1)] - heights[std::max(column - 1, 0)];
            Slope slope = slopeOf({terrain.area.xMin + static_cast<double>(column) / FINENESS, distance},
                                  {across * FINENESS / 2, height - nearer[column]}, sun);
            slope.light *= 1 - 0.65 * smoothStep(0, 5, shadows[column] - height);
            for (int& row = paintedUpTo[column]; row < top; ++row) {
                slope.height = static_cast<double>(row) / FINENESS - distance * terrain.tilt;
                pixels[(rows - 1 - row) * columns + column] = premultiplied(terrain.colour(slope));
            }
        }
        nearer = heights;
    }
    cairo_surface_mark_dirty(cairo_get_target(picture.context()));
    canvas.placed({{terrain.area.xMin, terrain.area.yMin}, 0, 1.0 / FINENESS}, [&] { canvas.draw(picture); });
}

double profileAt(const Points& points, double x) {
    const auto next = std::ranges::upper_bound(points, x, {}, &Vec2::x);
    if (next == points.begin())
        return next->y;
    const Vec2 previous = *std::prev(next);
    return next == points.end() ? previous.y : mix(previous.y, next->y, (x - previous.x) / (next->x - previous.x));
}

} // namespace art
