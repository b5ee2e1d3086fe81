// Where the content area lies on a screen: scaled to fit, and centred.
#pragma once

#include "platform/Transform.h"

#include <algorithm>

namespace platform {

/// From content units to the screen's.
inline Transform letterbox(Vec2 contentSize, Vec2 screenSize) {
    const double scale = std::min(screenSize.x / contentSize.x, screenSize.y / contentSize.y);
    return Transform::placing((screenSize - contentSize * scale) * 0.5, {scale, scale});
}

} // namespace platform
