#include "platform/sdl/ResampledCopies.h"

#include "platform/sdl/Bitmap.h"

namespace platform {

namespace {

/// Below this the renderer's own copies, scaled a little, cost less than resampling every picture.
constexpr double MAGNIFICATION_WORTH_RESAMPLING = 0.05;
/// Of the pixel that the check draws: any colour that a cleared window would not show.
constexpr SDL_Color PROBE_COLOUR{0x12, 0x9A, 0x5C, SDL_ALPHA_OPAQUE};

} // namespace

bool ResampledCopies::isWindowSurfaceDrawnOn(SDL_Renderer& renderer) {
    SDL_Window* const window = SDL_RenderGetWindow(&renderer);
    if (!window || SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window)) != sizeof(std::uint32_t) ||
        SDL_GetRenderTarget(&renderer))
        return false;
    SDL_RendererInfo info{};
    // Asking another renderer's window for its surface would make one that it does not draw on.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    SDL_Surface* const screen = SDL_GetWindowSurface(window);
    SDL_PixelFormat* const texels = SDL_AllocFormat(TEXTURE_FORMAT);
    const bool isLaidOutAsTexels = screen && texels && screen->format->BytesPerPixel == sizeof(std::uint32_t) &&
                                   screen->format->Rmask == texels->Rmask && screen->format->Gmask == texels->Gmask &&
                                   screen->format->Bmask == texels->Bmask;
    SDL_FreeFormat(texels);
    if (!isLaidOutAsTexels)
        return false;
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, PROBE_COLOUR.r, PROBE_COLOUR.g, PROBE_COLOUR.b, PROBE_COLOUR.a);
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderFillRect(&renderer, &corner);
    SDL_RenderFlush(&renderer);
    if (SDL_LockSurface(screen) != 0)
        return false;
    const std::uint32_t drawn = *static_cast<const std::uint32_t*>(screen->pixels);
    SDL_UnlockSurface(screen);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(drawn, screen->format, &r, &g, &b);
    return r == PROBE_COLOUR.r && g == PROBE_COLOUR.g && b == PROBE_COLOUR.b;
}

bool ResampledCopies::begin(SDL_Renderer& renderer, const Transform& contentToScreen) {
    _mMagnification = contentToScreen.xAxis.x;
    _mResamples = keepsAxes(contentToScreen) && contentToScreen.xAxis.x == contentToScreen.yAxis.y &&
                  _mMagnification > 1 + MAGNIFICATION_WORTH_RESAMPLING;
    if (_mResamples && !_mIsWindowSurfaceDrawnOn)
        _mIsWindowSurfaceDrawnOn = isWindowSurfaceDrawnOn(renderer);
    _mResamples = _mResamples && *_mIsWindowSurfaceDrawnOn;
    return _mResamples;
}

bool ResampledCopies::takes(const Quad& quad) const {
    return _mResamples && quad.texture && keepsAxes(quad.toScreen) && isAtItsOwnSize(quad, _mMagnification);
}

bool ResampledCopies::copy(SDL_Renderer& renderer, const PixelBox& view, const Piece& piece) {
    const Quad& quad = *piece.quad;
    const FramePlacement placed = placeFrame(quad);
    const SDL_Rect& frame = placed.texels;
    const Vec2 scale = placed.scale;
    const Transform& toScreen = quad.toScreen;
    const PixelBox box = piece.box.clippedTo(placed.pixels).clippedTo(view);
    if (box.isEmpty())
        return true;
    // What the renderer was asked to draw beneath lands in the window's pixels first.
    SDL_RenderFlush(&renderer);
    void* texels = nullptr;
    int texelPitch = 0;
    if (SDL_LockTexture(quad.texture, &frame, &texels, &texelPitch) != 0)
        return false;
    SDL_Surface* const screen = SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer));
    if (!screen || SDL_LockSurface(screen) != 0) {
        SDL_UnlockTexture(quad.texture);
        return false;
    }
    // Texels of the frame to a pixel, and from the frame's corner to that of the box; mirrored, the steps are
    // negative.
    const Vec2 step{1 / scale.x, 1 / scale.y};
    const Vec2 offset{(box.left - toScreen.origin.x) * step.x - frame.x,
                      (box.top - toScreen.origin.y) * step.y - frame.y};
    const SDL_Color& tint = quad.color;
    const Blending blending{.tint = std::uint32_t{tint.a} << 24 | std::uint32_t{tint.r} << 16 |
                                    std::uint32_t{tint.g} << 8 | tint.b,
                            .isBlended = !quad.isOpaque};
    _mMagnifier.magnify(static_cast<const std::uint32_t*>(texels), frame.w, frame.h, texelPitch,
                        static_cast<std::uint32_t*>(screen->pixels), screen->pitch, box, step, offset, blending);
    SDL_UnlockSurface(screen);
    SDL_UnlockTexture(quad.texture);
    return true;
}

} // namespace platform
