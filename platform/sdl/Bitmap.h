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

/// The layout of the window's surface, so that the software renderer copies pixels without converting them.
inline constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

/// A pixel in the layout of `TEXTURE_FORMAT`.
constexpr Uint32 toTexel(Rgba pixel) {
    return Uint32{pixel.a} << 24 | Uint32{pixel.r} << 16 | Uint32{pixel.g} << 8 | Uint32{pixel.b};
}

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels; ///< Row by row, made by `toTexel`, so that uploading them converts nothing.

    TexturePtr upload(SDL_Renderer& renderer) const;
};

/// Tells pictures apart over the program's life, as the address of a texture may be that of one since destroyed; 0 for
/// a texture that was not made here.
std::uintptr_t serialOf(SDL_Texture& texture);

/// A copy of `texture` turned a quarter clockwise, read back from the renderer: its top row becomes its right column.
/// The copy is sampled from the nearest pixel.
TexturePtr turnedCopy(SDL_Renderer& renderer, SDL_Texture& texture);

} // namespace platform
