#include "platform/sdl/PlainCopies.h"

#include <algorithm>

namespace platform {

namespace {

/// Along one axis of a copy one pixel to a texel, or one mirrored, whose texel 0 begins on the pixel edge `origin`:
/// the texels of the frame, from `frameFirst` to `frameEnd`, that the pixels from `first` to `end` show, and the
/// pixels that those show.
struct Span {
    int firstTexel = 0;
    int endTexel = 0;
    int firstPixel = 0;
    int endPixel = 0;
};

Span spanAtItsOwnSize(int first, int end, int origin, bool isMirrored, int frameFirst, int frameEnd) {
    // Mirrored, texel t covers the pixels from origin - t - 1 to origin - t.
    int firstTexel = isMirrored ? origin - end : first - origin;
    int endTexel = isMirrored ? origin - first : end - origin;
    firstTexel = std::max(firstTexel, frameFirst);
    endTexel = std::min(endTexel, frameEnd);
    if (isMirrored)
        return {firstTexel, endTexel, origin - endTexel, origin - firstTexel};
    return {firstTexel, endTexel, origin + firstTexel, origin + endTexel};
}

} // namespace

void fill(SDL_Renderer& renderer, const Piece& piece) {
    const SDL_Color& color = piece.quad->color;
    SDL_SetRenderDrawBlendMode(&renderer, piece.quad->isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    const SDL_Rect box = toRect(piece.box);
    SDL_RenderFillRect(&renderer, &box);
}

void copyPlain(SDL_Renderer& renderer, const Piece& piece) {
    const Quad& quad = *piece.quad;
    const SDL_Rect frame = placeFrame(quad).texels;
    const Transform& toScreen = quad.toScreen;
    const SDL_RendererFlip flip = flipOf(quad);
    const Span across = spanAtItsOwnSize(piece.box.left, piece.box.right, toPixelEdge(toScreen.origin.x),
                                         flip & SDL_FLIP_HORIZONTAL, frame.x, frame.x + frame.w);
    const Span down = spanAtItsOwnSize(piece.box.top, piece.box.bottom, toPixelEdge(toScreen.origin.y),
                                       flip & SDL_FLIP_VERTICAL, frame.y, frame.y + frame.h);
    if (across.firstTexel >= across.endTexel || down.firstTexel >= down.endTexel)
        return;
    const SDL_Rect texels{across.firstTexel, down.firstTexel, across.endTexel - across.firstTexel,
                          down.endTexel - down.firstTexel};
    const SDL_Rect pixels{across.firstPixel, down.firstPixel, texels.w, texels.h};
    SDL_SetTextureBlendMode(quad.texture, quad.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(quad.texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(quad.texture, quad.color.a);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(&renderer, quad.texture, &texels, &pixels);
    else
        SDL_RenderCopyEx(&renderer, quad.texture, &texels, &pixels, 0, nullptr, flip);
}

} // namespace platform
