#include "platform/sdl/Bitmap.h"

#include <atomic>

namespace platform {

namespace {

SDL_Texture* withSerial(SDL_Texture* texture) {
    static std::atomic<std::uintptr_t> made = 0;
    if (texture)
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++made));
    return texture;
}

/// On the software renderer a texture that can be locked gives its texels where the renderer keeps them, at no cost,
/// so that the resampled copies can read them; elsewhere it would keep a second copy of them.
SDL_TextureAccess readableAccess(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)
               ? SDL_TEXTUREACCESS_STREAMING
               : SDL_TEXTUREACCESS_STATIC;
}

} // namespace

std::uintptr_t serialOf(SDL_Texture& texture) {
    return reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(&texture));
}

TexturePtr Bitmap::upload(SDL_Renderer& renderer) const {
    TexturePtr texture(
        orThrow(withSerial(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, readableAccess(renderer), width, height)),
                "make a texture"));
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32))) != 0)
        throw sdlError("fill a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TexturePtr turnedCopy(SDL_Renderer& renderer, SDL_Texture& texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const TexturePtr canvas(orThrow(
        SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height), "make a texture"));
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Uint32> pixels(size);
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, canvas.get());
    // The copy is of the pixels alone, whatever colour the frame that needed it was drawn in.
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(&texture, 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(&texture, SDL_ALPHA_OPAQUE);
    SDL_RenderCopy(&renderer, &texture, nullptr, nullptr);
    const bool isRead = SDL_RenderReadPixels(&renderer, nullptr, TEXTURE_FORMAT, pixels.data(),
                                             width * static_cast<int>(sizeof(Uint32))) == 0;
    SDL_SetRenderTarget(&renderer, target);
    if (!isRead)
        throw sdlError("read a texture back");

    std::vector<Uint32> turned(size);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            turned[static_cast<std::size_t>(x * height + height - 1 - y)] =
                pixels[static_cast<std::size_t>(y * width + x)];
    TexturePtr copy(
        orThrow(withSerial(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, readableAccess(renderer), height, width)),
                "make a texture"));
    SDL_UpdateTexture(copy.get(), nullptr, turned.data(), height * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);
    return copy;
}

} // namespace platform
