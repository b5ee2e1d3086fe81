// How a failed expectation shows the platform's values.
#pragma once

#include "platform/Geometry.h"

#include <ostream>

namespace platform {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

} // namespace platform
