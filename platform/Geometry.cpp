/*
 * Streams a point's coordinates as text, such as (3, 4.5).
 */
#include "platform/Geometry.h"

#include <ostream>

namespace platform {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace platform
