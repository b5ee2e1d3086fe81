// An SDL window with its renderer, on the desktop or in memory. Where OpenGL would itself run on the processor, SDL's
// software renderer draws straight into the window's surface instead: it fills only the pixels asked for, on one
// core, at a third of the cost or less, and the driver's tens of mebibytes are never loaded.
#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/DrawingPath.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/Sdl.h"

#include <memory>
#include <string>

namespace platform {

struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    bool isOffscreen = false;
    DrawingPath path = DrawingPath::ForThisMachine;
};

class Window {
public:
    /// Starts finding out which path suits this machine, where the options leave it open. Call it before any thread
    /// is started, and long enough before the window is opened for the answer to be ready.
    static std::unique_ptr<RendererProbe> startChoosing(const WindowOptions& options);
    /// The path for these options, with the answer of the probe that they needed.
    static DrawingPath choose(const WindowOptions& options, RendererProbe* probe);

    /// With a path that has been chosen.
    explicit Window(const WindowOptions& options);

    DrawingPath path() const { return _mPath; }

    SDL_Renderer& renderer() const { return *_mRenderer; }
    /// Whether the renderer draws into the window's surface, in 32-bit pixels laid out as the pictures' texels, so that
    /// pixels may be written there for it. Found out when the window is made.
    bool drawsIntoItsSurface() const { return _mDrawsIntoItsSurface; }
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

    DrawingPath _mPath;
    Video _mVideo;
    SdlPtr<SDL_Window, SDL_DestroyWindow> _mWindow;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> _mRenderer;
    bool _mDrawsIntoItsSurface = false;
};

} // namespace platform
