// The few vector operations that the engine and the game need.
#pragma once

#include "platform/Geometry.h"

#include <cmath>
#include <numbers>

namespace vandrel {

using platform::Vec2;

namespace EngineMath {

constexpr Vec2 difference(Vec2 a, Vec2 b) {
    return a - b;
}

constexpr Vec2 sum(Vec2 a, Vec2 b) {
    return a + b;
}

constexpr double dotProduct(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double distanceSqr(Vec2 a, Vec2 b) {
    return dotProduct(b - a, b - a);
}

inline double magnitude(Vec2 v) {
    return std::sqrt(dotProduct(v, v));
}

inline double distance(Vec2 a, Vec2 b) {
    return magnitude(b - a);
}

/// A zero vector has no direction: both components of its result are not-a-number.
inline Vec2 normalize(Vec2 v) {
    const double length = magnitude(v);
    return {v.x / length, v.y / length};
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace EngineMath
} // namespace vandrel
