// Outlines as values: built from points or path notation, joined, moved, and then filled, stroked or used as a clip.
#pragma once

#include "tools/art/paint/Plane.h"

#include <functional>
#include <string_view>
#include <vector>

namespace art {

/// A chain of cubic curves: the start, then two handles and an end for each curve.
struct Contour {
    Points points;
    bool closed = true;

    void lineTo(Vec2 end);
    void quadraticTo(Vec2 handle, Vec2 end);
    void curveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end);
};

/// The union of its contours. The functions below wind every closed contour the same way, so that overlaps stay filled.
struct Shape {
    std::vector<Contour> contours;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) { return first += second; }

    Shape mapped(const std::function<Vec2(Vec2)>& mapping) const;
    Shape moved(Vec2 offset) const;
    Shape placed(const Placement& placement) const;
    /// This shape together with its mirror image about the upright line at `axisX`.
    Shape withMirrorImage(double axisX = 0) const;
    /// `hole` must lie inside this shape.
    Shape withHole(const Shape& hole) const;
    Bounds bounds() const;
    /// `count` points at even distances along the first contour, for beads, studs and stitches.
    Points spaced(int count) const;
};

/// A closed smooth curve through the points. A point that is given twice running makes a corner.
Shape blob(const Points& points);
/// An open smooth curve through the points, for stroking.
Shape curve(const Points& points);
Shape polygon(const Points& corners);
Shape polyline(const Points& corners);
Shape oval(Vec2 centre, double radiusX, double radiusY);
Shape circle(Vec2 centre, double radius);
Shape box(double left, double top, double right, double bottom);
Shape box(const Bounds& area);
Shape roundedBox(double left, double top, double right, double bottom, double radius);
/// The first tip points upwards.
Shape star(Vec2 centre, int tips, double outerRadius, double innerRadius);

/// A band along a smooth curve through `spine`, whose width passes through `widths` from one end to the other.
Shape ribbon(const Points& spine, const std::vector<double>& widths);
/// A brush stroke along `spine` that swells to `width` in the middle and ends in points.
Shape brushStroke(const Points& spine, double width);

/// From path notation with the absolute commands M, L, Q, C and Z, as in "M0 0 Q5 -4 10 0 L5 8 Z". A command may be
/// followed by several sets of numbers. Throws `std::invalid_argument` on anything else.
Shape path(std::string_view notation);

} // namespace art
