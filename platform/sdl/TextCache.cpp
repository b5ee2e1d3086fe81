/*
 * Keeps a texture for each distinct lettering: a lookup rasterises and uploads a new one or
 * returns the kept row, and each frame's end drops those long unused.
 */
#include "platform/sdl/TextCache.h"

namespace platform {

namespace {

/// Long enough to carry a blinking text through its dark spell.
constexpr int FRAMES_KEPT = 90;

} // namespace

const TextCache::Row& TextCache::find(const Lettering& lettering) {
    const auto [place, isNew] = _mRows.try_emplace(lettering);
    Row& row = place->second;
    row.framesUnused = 0;
    if (isNew) {
        ++_mCounters.textsRasterised;
        const auto [bitmap, corner] = _mTypeface.rasterise(lettering);
        if (!bitmap.pixels.empty())
            row = {bitmap.upload(_mRenderer),
                   corner,
                   {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)}};
    }
    return row;
}

void TextCache::endFrame() {
    for (auto& [lettering, row] : _mRows)
        ++row.framesUnused;
    // Counted from its last lookup, a row outlives 90 frame ends and goes at the 91st.
    std::erase_if(_mRows, [](const auto& entry) { return entry.second.framesUnused > FRAMES_KEPT; });
}

} // namespace platform
