#include "platform/sdl/WindowResampling.h"

#include "platform/sdl/Bitmap.h"

namespace platform {

namespace {

/// Below this the renderer's own copies, resampled a little, cost less than resampling every picture.
constexpr double MAGNIFICATION_WORTH_RESAMPLING = 0.05;

} // namespace

bool WindowResampling::begin(const Transform& contentToScreen, bool drawsIntoTheWindowsSurface) {
    _mMagnification = contentToScreen.xAxis.x;
    _mResamples = drawsIntoTheWindowsSurface && keepsAxes(contentToScreen) &&
                  contentToScreen.xAxis.x == contentToScreen.yAxis.y &&
                  _mMagnification > 1 + MAGNIFICATION_WORTH_RESAMPLING;
    return _mResamples;
}

bool WindowResampling::takes(const Quad& quad) const {
    return _mResamples && quad.texture && keepsAxes(quad.toScreen) && isATexelToAUnit(quad, _mMagnification);
}

void WindowResampling::copy(SDL_Renderer& renderer, const PixelBox& view, const Piece& piece) {
    const Quad& quad = *piece.quad;
    const FramePlacement placed = placeFrame(quad);
    const SDL_Rect& frame = placed.texels;
    const Vec2 scale = placed.scale;
    const Transform& toScreen = quad.toScreen;
    const PixelBox box = piece.box.clippedTo(placed.pixels).clippedTo(view);
    if (box.isEmpty())
        return;
    // What the renderer was asked to draw beneath lands in the window's pixels first.
    SDL_RenderFlush(&renderer);
    const TexelsInPlace texels(*quad.texture, frame);
    SDL_Surface* const screen = SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer));
    if (!screen || SDL_LockSurface(screen) != 0)
        throw sdlError("draw into the window");
    // Texels of the frame to a pixel, and from the frame's corner to that of the box; mirrored, the steps are
    // negative.
    const Vec2 step{1 / scale.x, 1 / scale.y};
    const Vec2 offset{(box.left - toScreen.origin.x) * step.x - frame.x,
                      (box.top - toScreen.origin.y) * step.y - frame.y};
    const SDL_Color& tint = quad.color;
    const Blending blending{.tint = std::uint32_t{tint.a} << 24 | std::uint32_t{tint.r} << 16 |
                                    std::uint32_t{tint.g} << 8 | tint.b,
                            .isBlended = !quad.isOpaque};
    _mResampler.resample({texels.texels(), frame.w, frame.h, texels.pitch()},
                         {static_cast<std::uint32_t*>(screen->pixels), screen->pitch}, box, step, offset, blending);
    SDL_UnlockSurface(screen);
}

} // namespace platform
