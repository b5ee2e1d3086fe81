#include "platform/sdl/Bitmap.h"

namespace platform {

namespace {

/// The layout of the window's surface, so that the software renderer copies pixels without converting them.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

} // namespace

TexturePtr Bitmap::upload(SDL_Renderer& renderer) const {
    TexturePtr texture(orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC, width, height),
                               "make a texture"));
    const int pitch = width * static_cast<int>(sizeof(Rgba));
    std::vector<Rgba> converted(pixels.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch, TEXTURE_FORMAT, converted.data(),
                      pitch);
    SDL_UpdateTexture(texture.get(), nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace platform
