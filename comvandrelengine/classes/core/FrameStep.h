// Game time moves by a fixed step, whatever the real frame time.
#pragma once

namespace vandrel {

/// Seconds.
inline constexpr double FRAME_STEP = 0.01667;

} // namespace vandrel
