// Arithmetic of the picture plane. x runs to the right and y downwards, and angles are degrees clockwise from x.
#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

using platform::Bounds;
using platform::Vec2;
using Points = std::vector<Vec2>;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

/// 0 up to `from`, 1 from `to` on, and an S-curve between them.
constexpr double smoothStep(double from, double to, double value) {
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

constexpr double dot(Vec2 first, Vec2 second) {
    return first.x * second.x + first.y * second.y;
}

inline double length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

/// The zero vector stays as it is.
inline Vec2 unit(Vec2 vector) {
    const double size = length(vector);
    return size > 0 ? vector * (1 / size) : vector;
}

inline double heading(Vec2 vector) {
    return std::atan2(vector.y, vector.x) * 180 / std::numbers::pi;
}

inline Vec2 polar(double distance, double degrees) {
    return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

inline Vec2 turned(Vec2 vector, double degrees) {
    const Vec2 axis = polar(1, degrees);
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

/// A local system of coordinates: what is drawn in it is mirrored, scaled, turned and then moved to `origin`.
struct Placement {
    Vec2 origin;
    double angle = 0;
    double scale = 1;
    bool mirrored = false; ///< Left and right change places.

    Vec2 operator()(Vec2 point) const {
        return origin + turned(Vec2{mirrored ? -point.x : point.x, point.y} * scale, angle);
    }
};

} // namespace art
