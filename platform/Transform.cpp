/*
 * Builds affine maps from a position, a scale and an angle, and carries rectangles forwards and
 * points backwards through them.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Transform Transform::placing(Vec2 position, Vec2 scale, double degrees) {
    // Without a turn the axes stay exact, free of the rounding of sine and cosine.
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    // With y pointing down, 90 degrees and a scale of (2, 3) give axes of about (0, 2) and (-3,
    // 0).
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Bounds Transform::apply(const Bounds& bounds) const {
    // A turn can bring any corner to the edge of the box, so all four are mapped.
    const Vec2 a = apply(Vec2{bounds.xMin, bounds.yMin});
    const Vec2 b = apply(Vec2{bounds.xMax, bounds.yMin});
    const Vec2 c = apply(Vec2{bounds.xMax, bounds.yMax});
    const Vec2 d = apply(Vec2{bounds.xMin, bounds.yMax});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
}

std::optional<Vec2> Transform::unapply(Vec2 point) const {
    // Zero when the axes are parallel or one has no length, as with a scale of 0; the division
    // below needs it to be anything else.
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return std::nullopt;
    const Vec2 step = point - origin;
    return Vec2{(step.x * yAxis.y - step.y * yAxis.x) / determinant,
                (step.y * xAxis.x - step.x * xAxis.y) / determinant};
}

} // namespace platform
