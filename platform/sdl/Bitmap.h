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

/// The texels of `area` of a texture that `Bitmap::upload` or `turnedCopy` made on the software renderer, read where
/// the renderer keeps them, at no cost, for as long as this lives. Throws for a texture that cannot be read so.
class TexelsInPlace {
public:
    TexelsInPlace(SDL_Texture& texture, const SDL_Rect& area);
    ~TexelsInPlace() { SDL_UnlockTexture(&_mTexture); }
    TexelsInPlace(const TexelsInPlace&) = delete;
    TexelsInPlace& operator=(const TexelsInPlace&) = delete;

    /// The area's first row; the next begin `pitch` bytes further on.
    const Uint32* texels() const { return _mTexels; }
    int pitch() const { return _mPitch; }
    const Uint32* row(int y) const {
        return reinterpret_cast<const Uint32*>(reinterpret_cast<const std::uint8_t*>(_mTexels) +
                                               static_cast<std::ptrdiff_t>(y) * _mPitch);
    }

private:
    SDL_Texture& _mTexture;
    const Uint32* _mTexels = nullptr;
    int _mPitch = 0;
};

/// On the software renderer, a copy of `texture` turned a quarter clockwise: its top row becomes its right column. The
/// copy is sampled from the nearest pixel.
TexturePtr turnedCopy(SDL_Renderer& renderer, SDL_Texture& texture);

} // namespace platform
