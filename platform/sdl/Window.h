// An SDL window with its renderer, on the desktop or in memory. OpenGL is used also where it runs in software: that
// spreads over all cores, filters turned pictures, and takes under half the time of SDL's own software renderer.
#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/Sdl.h"

#include <string>

namespace platform {

struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    bool isOffscreen = false;
};

class Window {
public:
    explicit Window(const WindowOptions& options);

    SDL_Renderer& renderer() const { return *_mRenderer; }
    /// In the units of the mouse, which on a dense display are larger than pixels.
    Vec2 size() const;
    Vec2 pixelSize() const;
    /// What has been drawn since the last frame was presented, as SDL_PIXELFORMAT_RGB24.
    SurfacePtr readPixels(const SDL_Rect& area) const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    Video _mVideo;
    SdlPtr<SDL_Window, SDL_DestroyWindow> _mWindow;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> _mRenderer;
};

} // namespace platform
