// Pixels in main memory, on their way to a texture.
#pragma once

#include "platform/sdl/Sdl.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace platform {

/// Alpha is not premultiplied.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend auto operator<=>(const Rgba&, const Rgba&) = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels; ///< Row by row.

    TexturePtr upload(SDL_Renderer& renderer) const;
};

/// A copy of `texture` turned a quarter clockwise, read back from the renderer: its top row becomes its right column.
/// The copy is sampled from the nearest pixel.
TexturePtr turnedCopy(SDL_Renderer& renderer, SDL_Texture& texture);

} // namespace platform
