// How a test's own messages show the platform's values. A failed expectation finds their `PrintTo` by itself.
#pragma once

#include "platform/Geometry.h"

#include <ostream>

namespace platform {

/// For a test's own messages.
inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    PrintTo(point, &out);
    return out;
}

} // namespace platform
