// On a screen larger than the content, on the software renderer, the pictures painted at a texel to a unit of the
// content, which are most of them, are resampled straight into the window's pixels, as OpenGL samples them: each pixel
// whose centre lies inside the picture mixes the four texels round that centre, held at the picture's edge texels,
// wherever the picture lies between pixels. The renderer's own scaled copy costs several times as much, and would fit
// the picture onto whole pixels. The pieces are tinted and blended as the renderer would, in the drawing's order, so
// that what the renderer draws before and after them lies beneath and above them.
//
// The pictures' texels are read where the software renderer keeps them, and the pixels written into the window's
// surface, which is where it draws. That is checked once, the first time that a picture would be resampled; where it
// does not hold, the renderer copies them itself.
#pragma once

#include "platform/sdl/Magnifier.h"
#include "platform/sdl/Quad.h"

#include <optional>

namespace platform {

class ResampledCopies {
public:
    /// Whether the renderer draws into its window's surface, in 32-bit pixels laid out as the pictures' texels, so
    /// that the resampled pixels may be written there.
    static bool isWindowSurfaceDrawnOn(SDL_Renderer& renderer);

    /// Starts a frame of content that `contentToScreen` places on the screen, and answers whether its pictures at a
    /// texel to a unit are resampled.
    bool begin(SDL_Renderer& renderer, const Transform& contentToScreen);
    /// Whether `quad` is one of those pictures, in a frame that resamples them.
    bool takes(const Quad& quad) const;
    /// Resamples the piece into `view` of the window, and answers whether it could: where its texels cannot be read,
    /// the renderer must copy it.
    bool copy(SDL_Renderer& renderer, const PixelBox& view, const Piece& piece);

private:
    std::optional<bool> _mIsWindowSurfaceDrawnOn;
    bool _mResamples = false;
    double _mMagnification = 1;
    Magnifier _mMagnifier;
};

} // namespace platform
