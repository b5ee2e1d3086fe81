// An affine map from one set of coordinates to another.
#pragma once

#include "platform/Geometry.h"

#include <optional>

namespace platform {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vec2 position, Vec2 scale = {1, 1}, double degrees = 0);

    Vec2 apply(Vec2 point) const { return origin + applyToStep(point); }
    Vec2 applyToStep(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    /// The upright box round the mapped rectangle.
    Bounds apply(const Bounds& bounds) const;
    /// The point that is mapped to `point`; none when the map squashes the plane flat.
    std::optional<Vec2> unapply(Vec2 point) const;

    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {applyToStep(inner.xAxis), applyToStep(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace platform
