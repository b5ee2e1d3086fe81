// An upright rectangle of whole pixels. The right and bottom edges lie just outside it.
#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

/// The edge between pixels nearest to `place`. Halfway between two, it is the one on the left or above, so that a
/// pixel whose centre lies on the right or bottom edge of a box is not in it.
inline int toPixelEdge(double place) {
    constexpr double FAR = 1e6;
    return static_cast<int>(std::ceil(std::fmin(std::fmax(place, -FAR), FAR) - 0.5));
}

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels whose centres lie within `bounds`.
    static PixelBox within(const Bounds& bounds) {
        return {toPixelEdge(bounds.xMin), toPixelEdge(bounds.yMin), toPixelEdge(bounds.xMax), toPixelEdge(bounds.yMax)};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    Bounds bounds() const {
        return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                static_cast<double>(bottom)};
    }

    PixelBox clippedTo(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelBox grownBy(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

} // namespace platform
