/*
 * Decides whether a frame should go through a smaller canvas, works out that canvas's size and
 * place, turns the renderer's drawing onto it, and finally spreads it over the window's own
 * pixels. The steps run in that order, and the same layout must go to both beginDrawing and
 * magnifyOnto, because the texture is sized by it and then mapped by it. The texture, the pixel
 * buffer and the answer about the renderer are kept from one frame to the next.
 */
#include "platform/sdl/MagnifiedCanvas.h"

#include <cmath>

namespace platform {

namespace {

/// Below this the canvas and its magnification would cost more than the copies that it spares from being scaled.
constexpr double MAGNIFICATION_WORTH_A_CANVAS = 0.05;
/// Of the pixel that the check draws: any colour that a cleared window would not show.
constexpr SDL_Color PROBE_COLOUR{0x12, 0x9A, 0x5C, SDL_ALPHA_OPAQUE};

} // namespace

// Paints one pixel through the renderer and looks for it in the window's surface. The top left
// pixel stays painted, and the clip, blend mode and draw colour stay changed, so whatever is drawn
// next must set its own.
bool MagnifiedCanvas::isWindowSurfaceDrawnOn(SDL_Renderer& renderer) {
    SDL_Window* const window = SDL_RenderGetWindow(&renderer);
    if (!window || SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window)) != sizeof(std::uint32_t) ||
        SDL_GetRenderTarget(&renderer))
        return false;
    SDL_RendererInfo info{};
    // Asking another renderer's window for its surface would make one that it does not draw on.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    SDL_Surface* const screen = SDL_GetWindowSurface(window);
    if (!screen || screen->format->BytesPerPixel != sizeof(std::uint32_t))
        return false;
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, PROBE_COLOUR.r, PROBE_COLOUR.g, PROBE_COLOUR.b, PROBE_COLOUR.a);
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderFillRect(&renderer, &corner);
    // SDL may queue drawing commands, so without this the surface could be read before the pixel
    // is in it.
    SDL_RenderFlush(&renderer);
    if (SDL_LockSurface(screen) != 0)
        return false;
    const std::uint32_t drawn = *static_cast<const std::uint32_t*>(screen->pixels);
    SDL_UnlockSurface(screen);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    // The channels are compared rather than the raw value, since their places depend on the
    // surface's format. Alpha is left out, as a window's format may not store it.
    SDL_GetRGB(drawn, screen->format, &r, &g, &b);
    return r == PROBE_COLOUR.r && g == PROBE_COLOUR.g && b == PROBE_COLOUR.b;
}

bool MagnifiedCanvas::suits(SDL_Renderer& renderer, const Transform& contentToScreen) {
    // Only an even, unmirrored enlargement of more than 1.05 passes: 1.5 both ways does, while
    // 1.04, or 1.5 by 1.6, does not.
    if (!keepsAxes(contentToScreen) || contentToScreen.xAxis.x != contentToScreen.yAxis.y ||
        contentToScreen.xAxis.x <= 1 + MAGNIFICATION_WORTH_A_CANVAS)
        return false;
    if (!_mIsWindowSurfaceDrawnOn)
        _mIsWindowSurfaceDrawnOn = isWindowSurfaceDrawnOn(renderer);
    return *_mIsWindowSurfaceDrawnOn;
}

MagnifiedCanvas::Layout MagnifiedCanvas::layOut(const PixelBox& view, const Transform& contentToScreen) {
    const double magnification = contentToScreen.xAxis.x;
    // The canvas begins on the last edge of a unit at or before the view's corner, and reaches past its far corner.
    const Vec2 corner{(view.left - contentToScreen.origin.x) / magnification,
                      (view.top - contentToScreen.origin.y) / magnification};
    // The small allowance keeps a corner that rounding left at 19.9999999 on unit 20 instead of
    // 19. With a magnification of 1.5, a view from 0 and an origin at -31, the corner is 20.67 and
    // the canvas begins at 20.
    const Vec2 canvasCorner{std::floor(corner.x + 1e-6), std::floor(corner.y + 1e-6)};
    // Continuing that example, a view 100 wide needs 0.67 + 66.67 = 67.33 units, so 68 pixels. The
    // allowance here stops an exact fit from gaining a spare column.
    const int width = static_cast<int>(std::ceil(corner.x - canvasCorner.x + view.width() / magnification - 1e-6));
    const int height = static_cast<int>(std::ceil(corner.y - canvasCorner.y + view.height() / magnification - 1e-6));
    const double shrink = 1 / magnification;
    // Screen to content, then less the canvas's corner: screen x 0 gives 31 / 1.5 - 20 = 0.67, the
    // same as the view's corner below.
    const Vec2 origin{-contentToScreen.origin.x * shrink - canvasCorner.x,
                      -contentToScreen.origin.y * shrink - canvasCorner.y};
    return {{0, 0, width, height},
            {{shrink, 0}, {0, shrink}, origin},
            magnification,
            {corner.x - canvasCorner.x, corner.y - canvasCorner.y}};
}

void MagnifiedCanvas::beginDrawing(SDL_Renderer& renderer, const Layout& layout) {
    int width = 0;
    int height = 0;
    if (_mTexture)
        SDL_QueryTexture(_mTexture.get(), nullptr, nullptr, &width, &height);
    // Without a texture both sizes are still 0, so the first canvas is made here too. A reused
    // texture is not cleared and still holds the previous frame.
    if (width != layout.pixels.width() || height != layout.pixels.height()) {
        const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer));
        _mTexture.reset(orThrow(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, layout.pixels.width(),
                                                  layout.pixels.height()),
                                "make a canvas"));
    }
    SDL_SetRenderTarget(&renderer, _mTexture.get());
}

void MagnifiedCanvas::magnifyOnto(SDL_Renderer& renderer, const PixelBox& view, const Layout& layout) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(_mTexture.get(), nullptr, nullptr, &width, &height);
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer));
    _mPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int pitch = width * static_cast<int>(sizeof(std::uint32_t));
    SDL_RenderSetClipRect(&renderer, nullptr);
    const bool isRead = SDL_RenderReadPixels(&renderer, nullptr, format, _mPixels.data(), pitch) == 0;
    // The window becomes the target again before a failed read throws, so an error does not leave
    // the renderer on the canvas.
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, nullptr);
    if (!isRead)
        throw sdlError("read the canvas");
    // Whatever is still queued for the window must land before the magnifier writes, or it would
    // later cover the magnified pixels.
    SDL_RenderFlush(&renderer);
    SDL_Surface& screen = *orThrow(SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer)), "find the window's pixels");
    if (SDL_LockSurface(&screen) != 0)
        throw sdlError("write the window's pixels");
    // The step is the reciprocal, so a magnification of 2.5 moves 0.4 canvas pixels for each
    // screen pixel. The view must lie within the surface, as the magnifier does not clip it.
    _mMagnifier.magnify(_mPixels.data(), width, height, pitch, static_cast<std::uint32_t*>(screen.pixels), screen.pitch,
                        view, {1 / layout.magnification, 1 / layout.magnification}, layout.viewCorner);
    SDL_UnlockSurface(&screen);
}

} // namespace platform
