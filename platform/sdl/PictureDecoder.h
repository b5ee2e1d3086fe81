// Decodes PNG files on threads of its own, so that loading a sheet does not hold up the frame.
#pragma once

#include "platform/WorkQueue.h"
#include "platform/sdl/Islands.h"

#include <future>
#include <memory>
#include <string>

namespace platform {

/// No islands when nobody wanted the picture any more; none either, and damaged, when its data could not be decoded.
struct DecodedPicture {
    std::vector<Island> islands;
    bool isDamaged = false;
};

class PictureDecoder {
public:
    PictureDecoder();

    /// The work is skipped, or given up, once the caller has let go of `png`, or the decoder goes.
    std::future<DecodedPicture> decode(std::weak_ptr<const std::string> png);

private:
    WorkQueue _mWorkers;
};

} // namespace platform
