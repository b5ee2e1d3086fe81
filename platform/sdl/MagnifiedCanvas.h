// On a screen larger than the content, on the software renderer, the pictures painted at a texel to a unit of the
// content, which are most of them, are drawn at their own size on a canvas, which is then magnified onto the screen at
// once, on several threads, as OpenGL would filter each of them: a scaled copy costs the renderer several times a plain
// one. The canvas has exactly the magnification's pixels, so that such a picture is copied onto it pixel for pixel.
// Everything else, which the canvas would blur, place to its coarser pixels or rob of its finer texels, is drawn
// afterwards on the screen's own pixels, with whatever overlaps it from above.
//
// The magnifier writes into the window's surface, which is where SDL's software renderer draws. That is checked once,
// the first time that a canvas would be drawn; where it does not hold, the frame is drawn without a canvas.
#pragma once

#include "platform/sdl/Magnifier.h"
#include "platform/sdl/Quad.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class MagnifiedCanvas {
public:
    /// Whether the renderer draws into its window's surface, in 32-bit pixels, so that the magnifier may write there.
    static bool isWindowSurfaceDrawnOn(SDL_Renderer& renderer);

    /// Whether a canvas is worth drawing for content that `contentToScreen` magnifies, and may be drawn on this
    /// renderer.
    bool suits(SDL_Renderer& renderer, const Transform& contentToScreen);
    /// A canvas for a screen's `view`: its pixels, whose edges fall on those of the content's units, and how the
    /// screen's pixels map onto it.
    struct Layout {
        PixelBox pixels;
        Transform fromScreen;
        double magnification = 1; ///< Screen pixels to a pixel of the canvas.
        Vec2 viewCorner;          ///< The view's top left corner, in the canvas's pixels.
    };
    static Layout layOut(const PixelBox& view, const Transform& contentToScreen);
    /// Makes the canvas the renderer's target, sized for `layout`.
    void beginDrawing(SDL_Renderer& renderer, const Layout& layout);
    /// Magnifies what was drawn onto the window's `view`, and makes the window the renderer's target again.
    void magnifyOnto(SDL_Renderer& renderer, const PixelBox& view, const Layout& layout);

private:
    std::optional<bool> _mIsWindowSurfaceDrawnOn;
    TexturePtr _mTexture;
    std::vector<std::uint32_t> _mPixels;
    Magnifier _mMagnifier;
};

} // namespace platform
