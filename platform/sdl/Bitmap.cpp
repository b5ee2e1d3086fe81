/*
 * Turns pixels in main memory into textures, and reads them back on the software renderer to make
 * turned copies. Each texture made here gets a serial number in its user data, and an access mode
 * that suits the renderer. `turnedCopy` depends on that mode, since it locks its source.
 */
#include "platform/sdl/Bitmap.h"

#include <atomic>

namespace platform {

namespace {

SDL_Texture* withSerial(SDL_Texture* texture) {
    static std::atomic<std::uintptr_t> made = 0;
    // Serials start at 1, which leaves 0 for textures without one. A null texture passes through
    // for `orThrow` to report.
    if (texture)
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(++made));
    return texture;
}

/// On the software renderer a texture that can be locked gives its texels where the renderer keeps them, at no cost,
/// so that they can be resampled and turned; elsewhere it would keep a second copy of them.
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
    // The fourth argument is the length of a row in bytes: the rows of `pixels` follow one another
    // without padding.
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32))) != 0)
        throw sdlError("fill a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TexelsInPlace::TexelsInPlace(SDL_Texture& texture, const SDL_Rect& area) : _mTexture(texture) {
    void* texels = nullptr;
    // SDL locks only streaming textures, so one made with static access ends here. As the
    // constructor then throws, the destructor does not run and nothing is unlocked.
    if (SDL_LockTexture(&texture, &area, &texels, &_mPitch) != 0)
        throw sdlError("read a picture's texels");
    _mTexels = static_cast<const Uint32*>(texels);
}

TexturePtr turnedCopy(SDL_Renderer& renderer, SDL_Texture& texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    std::vector<Uint32> turned(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    {
        // The lock lasts for this block only, and is released before the copy is made.
        const TexelsInPlace texels(texture, {0, 0, width, height});
        // Column x becomes row x, read from the bottom up. In a picture 3 wide and 2 high, the top
        // left texel goes to index 0 * 2 + 2 - 1 - 0 = 1, the top right of the copy, and the top
        // right one to index 5, its bottom right.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                turned[static_cast<std::size_t>(x * height + height - 1 - y)] = texels.row(y)[x];
    }
    // Width and height change places, here and in the row length below.
    TexturePtr copy(
        orThrow(withSerial(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, readableAccess(renderer), height, width)),
                "make a texture"));
    SDL_UpdateTexture(copy.get(), nullptr, turned.data(), height * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);
    return copy;
}

} // namespace platform
