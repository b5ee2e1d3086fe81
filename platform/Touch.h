// What a display object hears of a finger.
#pragma once

#include "platform/Geometry.h"

#include <functional>

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Content units.
    Vec2 start;     ///< Where the finger came down.
    int finger = 0; ///< The same through one touch, and different from that of every other finger down.
};

/// Answers true to keep the event from the listeners below.
using TouchListener = std::function<bool(const TouchEvent&)>;

/// The keys that can stand in for a finger.
enum class Key { Left, Right, Z, X, Space };

} // namespace platform
