// What drawing and loading have cost, for measuring the game.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace platform {

struct Counters {
    std::int64_t pixelsFilled = 0;        ///< In the last frame, the clearing of it aside.
    std::int64_t pixelsBlended = 0;       ///< Those of them that were not opaque.
    std::int64_t pixelsCleared = 0;       ///< In the last frame, where nothing opaque and large lay.
    int filesRead = 0;                    ///< Pictures, sounds and the font since the start.
    int picturesPending = 0;              ///< Loaded, but still being decoded when the last frame was drawn.
    int textsRasterised = 0;              ///< Rows since the start.
    std::int64_t pictureBytes = 0;        ///< What the pictures' textures took in the last frame.
    std::int64_t keptResamplingBytes = 0; ///< What the kept resamplings of pictures took after the last frame.
    /// The fewest ticks from a picture's loading to the first frame that showed it, since the start, with the file
    /// that it was. A picture loaded before the first frame was drawn is decoded while the window opens, and is not
    /// counted. Loading is noted by the first frame drawn after it.
    std::int64_t shortestPictureLead = std::numeric_limits<std::int64_t>::max();
    std::string leastLedPicture;
};

} // namespace platform
