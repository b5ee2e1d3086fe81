// What the drawing list is given: an upright or turned rectangle of a texture, or of plain colour, placed on the
// screen, and the questions that each way of copying asks of one.
#pragma once

#include "platform/Transform.h"
#include "platform/sdl/PixelBox.h"
#include "platform/sdl/Sdl.h"

namespace platform {

struct Quad {
    SDL_Texture* texture = nullptr; ///< None for plain colour.
    Bounds area{0, 0, 1, 1};        ///< In texture coordinates.
    Bounds readable{0, 0, 1, 1};    ///< Texture coordinates are kept within this: the centres of its frame's texels.
    Transform toScreen;             ///< From texture coordinates to pixels.
    SDL_Color color{};
    bool isOpaque = false;
};

/// What can be seen of a quad, in pixels of the screen. A turned quad is not cut, and `box` is only the box round it.
struct Piece {
    const Quad* quad;
    PixelBox box;
};

/// Whether edges that are level or upright stay one or the other.
bool keepsAxes(const Transform& transform);
/// Whether edges that are level become upright, and upright ones level.
bool isTurnedByARightAngle(const Transform& transform);
/// Whether `scale` pixels to a texel, mirrored or not, is one to one.
bool isOneToOne(double scale);
/// Whether an upright textured quad shows a texel to a pixel along both axes, mirrored or not.
bool isATexelToAPixel(const Quad& quad);
/// Whether an upright textured quad shows a texel to a unit of the content, `pixelsToAUnit` pixels across and down,
/// mirrored or not.
bool isATexelToAUnit(const Quad& quad, double pixelsToAUnit);
/// Whether the corner of its texture lies on the corner of a pixel, so that a texel to a pixel falls on whole pixels.
bool isOnWholePixels(const Quad& quad);

/// The texels of its texture that a textured quad may show, `width` by `height` being the texture's size: those of its
/// frame, as far as the texture holds them.
SDL_Rect frameTexels(const Quad& quad, int width, int height);

/// Where an upright textured quad's frame lies on the screen.
struct FramePlacement {
    SDL_Rect texels{}; ///< As `frameTexels` gives them.
    Vec2 scale;        ///< Pixels to a texel, across and down; negative where it is mirrored.
    Vec2 near;         ///< Where the frame's first texel begins, as its texels run.
    PixelBox pixels;   ///< Those whose centres lie inside the frame.
};
FramePlacement placeFrame(const Quad& quad);

/// The renderer's flip that mirrors a copy as the quad is mirrored.
SDL_RendererFlip flipOf(const Quad& quad);

SDL_Rect toRect(const PixelBox& box);

} // namespace platform
