// The small value types that every layer shares. Lengths are content units, x to the right and y downwards.
#pragma once

#include <iosfwd>

namespace platform {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator*(Vec2 v, double factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// Writes it as "(x, y)", which is how a failed test shows it.
void PrintTo(Vec2 point, std::ostream* out);

/// An upright rectangle, given by its edges.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// Red, green and blue from 0 to 1. As a tint it multiplies what is drawn, so white changes nothing.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;

    static constexpr Color grey(double level) { return {level, level, level}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color BLACK{0, 0, 0};

} // namespace platform
