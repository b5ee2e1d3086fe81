#include "platform/sdl/Bitmap.h"

namespace platform {

TexturePtr Bitmap::upload(SDL_Renderer& renderer) const {
    TexturePtr texture(
        orThrow(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                "make a texture"));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(Rgba)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace platform
