// Cuts a picture down to what is worth keeping and drawing. It is sliced into bands, and the empty space of each band
// is dropped, which leaves islands; an island is divided into opaque and translucent regions, and what is in neither
// is never drawn. None of this depends on how a sheet cuts the picture into frames.
#pragma once

#include "platform/sdl/Bitmap.h"
#include "platform/sdl/PixelBox.h"
#include "platform/sdl/PngReader.h"

#include <functional>
#include <vector>

namespace platform {

/// Boxes are in pixels of the whole picture.
struct Region {
    PixelBox box;
    bool isOpaque = false;
};

struct Island {
    PixelBox box;
    std::vector<Region> regions; ///< The opaque ones first.
    PixelBox bitmapBox;          ///< One pixel more all round, so that filtering carries on across the cuts.
    Bitmap bitmap;
};

/// Gives up, and answers nothing, as soon as `isWanted` says false between two bands.
std::vector<Island> cutIntoIslands(PngReader& picture, const std::function<bool()>& isWanted);

} // namespace platform
