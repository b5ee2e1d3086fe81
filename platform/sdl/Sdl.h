// Ownership and errors for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

template <class T, auto destroy>
using SdlPtr = std::unique_ptr<T, SdlDeleter<destroy>>;

using SurfacePtr = SdlPtr<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = SdlPtr<SDL_Texture, SDL_DestroyTexture>;

/// "Unable to <action>", with SDL's reason.
inline std::runtime_error sdlError(const std::string& action) {
    return std::runtime_error("Unable to " + action + ": " + SDL_GetError());
}

/// Passes on what SDL has made, and throws when it has made nothing.
template <class T>
T* orThrow(T* made, const char* action) {
    if (!made)
        throw sdlError(action);
    return made;
}

} // namespace platform
