/*
 * Every outline here ends up as a chain of cubic curves, with straight lines and quadratic curves
 * converted on the way in, so that moving, mirroring and reversing need to handle only one form.
 * The builders send their contours through `wound`, which gives closed ones a common direction;
 * holes are then made by running against it. Measurements such as bounds, spacing and ribbons work
 * on a flattened copy made of short straight pieces.
 */
#include "tools/art/paint/Shape.h"

#include <cctype>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

/// How far along its tangent the handle of a quarter circle lies, as a share of the radius.
constexpr double ARC_HANDLE = 0.5522847498;
// Shared by bounds, spacing and ribbons: a higher number makes them finer, and gives ribbons more
// corners.
constexpr int STEPS_PER_CURVE = 12;

// Positive for a contour that runs clockwise on the screen, as y points downwards: the corners (0,
// 0), (1, 0), (1, 1), (0, 1) give 1. Handles count as corners too, so for curves the size is rough
// and `wound` uses just the sign.
double signedArea(const Points& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        area += points[i].x * next.y - points[i].y * next.x;
    }
    return area / 2;
}

// A chain of n curves gives 12n + 1 points, and a lone start point gives itself. The contour must
// not be empty.
Points flattened(const Contour& contour) {
    const Points& points = contour.points;
    Points line{points.front()};
    for (std::size_t i = 0; i + 3 < points.size(); i += 3)
        for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
            const double t = static_cast<double>(step) / STEPS_PER_CURVE;
            const double rest = 1 - t;
            line.push_back(points[i] * (rest * rest * rest) + points[i + 1] * (3 * rest * rest * t) +
                           points[i + 2] * (3 * rest * t * t) + points[i + 3] * (t * t * t));
        }
    return line;
}

// A chain read backwards is still start, two handles, end, so reversing the list of points is
// enough.
Shape reversed(Shape shape) {
    for (Contour& contour : shape.contours)
        std::ranges::reverse(contour.points);
    return shape;
}

// Open contours keep their direction, because the widths of a ribbon follow its spine from the
// first point to the last.
Shape wound(Contour contour) {
    if (contour.closed && signedArea(contour.points) < 0)
        std::ranges::reverse(contour.points);
    return {{std::move(contour)}};
}

Shape smoothThrough(const Points& points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count == 0)
        return {};
    // Neighbours beyond the ends wrap round on a closed curve and repeat the end point on an open
    // one.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Contour contour{{points.front()}, closed};
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        if (at(i) != at(i + 1))
            contour.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                            at(i + 1));
    return wound(std::move(contour));
}

Shape straightThrough(const Points& corners, bool closed) {
    if (corners.empty())
        return {};
    Contour contour{{corners.front()}, closed};
    for (std::size_t i = 1; i < corners.size(); ++i)
        contour.lineTo(corners[i]);
    // The closing side is a real curve in the chain, so flattening and spacing cover it as well.
    if (closed)
        contour.lineTo(corners.front());
    return wound(std::move(contour));
}

// Starts at the contour's last point, and `corner` is where the tangents of both ends meet. From
// (10, 0) by corner (10, 10) to (0, 10) the handles are about (10, 5.52) and (5.52, 10).
void quarterArc(Contour& contour, Vec2 corner, Vec2 end) {
    contour.curveTo(mix(contour.points.back(), corner, ARC_HANDLE), mix(end, corner, ARC_HANDLE), end);
}

// `share` runs from 0 to 1 and `values` must hold at least one. With {0, 10, 0} a share of 0.25 is
// position 0.5 and gives 5. At share 1 the upper index is held to the last value.
double interpolated(const std::vector<double>& values, double share) {
    const double position = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    return mix(values[below], values[std::min(below + 1, values.size() - 1)], position - static_cast<double>(below));
}

Vec2 readPoint(std::istream& input) {
    Vec2 point;
    if (!(input >> point.x >> point.y))
        throw std::invalid_argument("a path lacks a number");
    return point;
}

void readSegment(std::istream& input, char command, Contour& contour) {
    const Vec2 first = readPoint(input);
    if (command == 'L') {
        contour.lineTo(first);
    } else if (command == 'Q') {
        contour.quadraticTo(first, readPoint(input));
    } else if (command == 'C') {
        const Vec2 second = readPoint(input);
        contour.curveTo(first, second, readPoint(input));
    } else {
        throw std::invalid_argument(std::string("a path has the unknown command ") + command);
    }
}

} // namespace

// With handles at the thirds the curve runs at an even pace, so flattening it gives evenly spaced
// points.
void Contour::lineTo(Vec2 end) {
    curveTo(mix(points.back(), end, 1.0 / 3), mix(points.back(), end, 2.0 / 3), end);
}

// The same curve written as a cubic: from (0, 0) by handle (3, 3) to (6, 0) the handles become (2,
// 2) and (4, 2).
void Contour::quadraticTo(Vec2 handle, Vec2 end) {
    curveTo(mix(points.back(), handle, 2.0 / 3), mix(end, handle, 2.0 / 3), end);
}

// The contour must already have its start point. The parameters are copies, so points of this very
// contour may be passed although the insertion can move them in memory.
void Contour::curveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end) {
    points.insert(points.end(), {firstHandle, secondHandle, end});
}

Shape& Shape::operator+=(const Shape& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

// Handles are mapped like any other point, which is exact for moving, turning and scaling but only
// approximate for a mapping that bends.
Shape Shape::mapped(const std::function<Vec2(Vec2)>& mapping) const {
    Shape shape = *this;
    for (Contour& contour : shape.contours)
        std::ranges::transform(contour.points, contour.points.begin(), mapping);
    return shape;
}

Shape Shape::moved(Vec2 offset) const {
    return mapped([offset](Vec2 point) { return point + offset; });
}

// Mirroring flips the winding, so the contours are reversed to bring it back. Otherwise a mirrored
// half could cancel the other where they overlap.
Shape Shape::placed(const Placement& placement) const {
    return placement.mirrored ? reversed(mapped(placement)) : mapped(placement);
}

Shape Shape::withMirrorImage(double axisX) const {
    // Mirroring takes x to -x, and the origin then shifts it: with the axis at 10, 7 becomes -7 +
    // 20 = 13.
    return *this + placed({.origin = {2 * axisX, 0}, .mirrored = true});
}

Shape Shape::withHole(const Shape& hole) const {
    return *this + reversed(hole);
}

Bounds Shape::bounds() const {
    constexpr double FAR = std::numeric_limits<double>::max();
    Bounds all{FAR, FAR, -FAR, -FAR};
    for (const Contour& contour : contours)
        for (const Vec2 point : flattened(contour))
            all = {std::min(all.xMin, point.x), std::min(all.yMin, point.y), std::max(all.xMax, point.x),
                   std::max(all.yMax, point.y)};
    return contours.empty() ? Bounds{} : all;
}

Points Shape::spaced(int count) const {
    const Points line = flattened(contours.at(0));
    if (line.size() < 2)
        return Points(count, line.front());
    std::vector<double> travelled{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        travelled.push_back(travelled.back() + length(line[i] - line[i - 1]));
    // A closed contour has as many gaps as points, so the start is not given twice; an open one
    // has a point at both ends. Over a length of 40, four points lie at 0, 10, 20 and 30 when
    // closed, and at 0, 13.3, 26.7 and 40 when open.
    const int gaps = std::max(1, contours.front().closed ? count : count - 1);
    Points points;
    std::size_t next = 1;
    for (int i = 0; i < count; ++i) {
        const double distance = travelled.back() * i / gaps;
        // Distances only grow, so `next` never has to go back. Its limit keeps the final point on
        // the last piece despite rounding.
        while (next + 1 < line.size() && travelled[next] < distance)
            ++next;
        points.push_back(line[next - 1] + unit(line[next] - line[next - 1]) * (distance - travelled[next - 1]));
    }
    return points;
}

Shape blob(const Points& points) {
    return smoothThrough(points, true);
}

Shape curve(const Points& points) {
    return smoothThrough(points, false);
}

Shape polygon(const Points& corners) {
    return straightThrough(corners, true);
}

Shape polyline(const Points& corners) {
    return straightThrough(corners, false);
}

Shape oval(Vec2 centre, double radiusX, double radiusY) {
    Contour contour{{{radiusX, 0}}};
    quarterArc(contour, {radiusX, radiusY}, {0, radiusY});
    quarterArc(contour, {-radiusX, radiusY}, {-radiusX, 0});
    quarterArc(contour, {-radiusX, -radiusY}, {0, -radiusY});
    quarterArc(contour, {radiusX, -radiusY}, {radiusX, 0});
    return wound(std::move(contour)).moved(centre);
}

Shape circle(Vec2 centre, double radius) {
    return oval(centre, radius, radius);
}

Shape box(double left, double top, double right, double bottom) {
    return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

Shape box(const Bounds& area) {
    return box(area.xMin, area.yMin, area.xMax, area.yMax);
}

// Goes clockwise from the right end of the top side. Each arc starts where the line before it
// ended, so the order of the steps matters. `radius` should not exceed half the shorter side.
Shape roundedBox(double left, double top, double right, double bottom, double radius) {
    Contour contour{{{right - radius, top}}};
    quarterArc(contour, {right, top}, {right, top + radius});
    contour.lineTo({right, bottom - radius});
    quarterArc(contour, {right, bottom}, {right - radius, bottom});
    contour.lineTo({left + radius, bottom});
    quarterArc(contour, {left, bottom}, {left, bottom - radius});
    contour.lineTo({left, top + radius});
    quarterArc(contour, {left, top}, {left + radius, top});
    contour.lineTo({right - radius, top});
    return wound(std::move(contour));
}

Shape star(Vec2 centre, int tips, double outerRadius, double innerRadius) {
    Points corners;
    for (int i = 0; i < 2 * tips; ++i)
        corners.push_back(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    return polygon(corners);
}

Shape ribbon(const Points& spine, const std::vector<double>& widths) {
    const Points line = flattened(curve(spine).contours.at(0));
    const std::size_t last = line.size() - 1;
    // A spine whose points all coincide has no direction, and gives an empty shape.
    if (last == 0)
        return {};
    // One side is filled from the front and the other from the back, so the outline runs out along
    // the first and home along the second. With 13 points on the line, the first fills places 0
    // and 25 and the last fills 12 and 13.
    Points edge(2 * line.size());
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 along = unit(line[std::min(i + 1, last)] - line[i == 0 ? 0 : i - 1]);
        const double width = interpolated(widths, static_cast<double>(i) / static_cast<double>(last));
        const Vec2 across = Vec2{-along.y, along.x} * (width / 2);
        edge[i] = line[i] + across;
        edge[edge.size() - 1 - i] = line[i] - across;
    }
    return polygon(edge);
}

Shape brushStroke(const Points& spine, double width) {
    return ribbon(spine, {0, 0.56 * width, 0.89 * width, width, 0.89 * width, 0.56 * width, 0});
}

Shape path(std::string_view notation) {
    std::istringstream input{std::string(notation)};
    std::vector<Contour> contours;
    char command = 0;
    while (!(input >> std::ws).eof()) {
        const bool named = std::isalpha(input.peek());
        if (named)
            input >> command;
        // `command` outlives its numbers, so further sets repeat it. After M it becomes L, and
        // extra pairs draw lines.
        if (command == 'M') {
            contours.push_back({{readPoint(input)}, false});
            command = 'L';
        } else if (contours.empty()) {
            throw std::invalid_argument("a path does not begin with M");
        } else if (named && command == 'Z') {
            contours.back().lineTo(contours.back().points.front());
            contours.back().closed = true;
        } else {
            readSegment(input, command, contours.back());
        }
    }
    Shape shape;
    // Winding waits until here, when it is known which contours were closed. All closed ones then
    // run the same way, so an inner contour does not cut a hole; `withHole` does that.
    for (Contour& contour : contours)
        shape += wound(std::move(contour));
    return shape;
}

} // namespace art
