// How a window's pictures reach its pixels.
#pragma once

namespace platform {

enum class DrawingPath {
    ForThisMachine, ///< Software where there is no graphics card, unless SDL_RENDER_DRIVER says otherwise.
    Software,       ///< SDL's software renderer, into the window's surface.
    Accelerated,    ///< The renderer that SDL prefers, which is OpenGL where there is any.
};

} // namespace platform
