// On a screen larger than the content, on the software renderer, the pictures painted at a texel to a unit of the
// content, which are most of them, are resampled straight into the window's pixels, as OpenGL samples them: each pixel
// whose centre lies inside the picture mixes the four texels round that centre, held at the picture's edge texels,
// wherever the picture lies between pixels. Resampled into a kept texture first and copied from there, as the scaled
// pictures are, each would cost a texture as large as itself on the screen and a second pass over its pixels. The
// pieces are tinted and blended as the renderer would, in the drawing's order, so that what the renderer draws before
// and after them lies beneath and above them.
//
// The pictures' texels are read where the software renderer keeps them, and the pixels written into the window's
// surface, which is where it draws: only for a window whose renderer was found to draw there when it was made.
#pragma once

#include "platform/sdl/Quad.h"
#include "platform/sdl/Resampler.h"

namespace platform {

class WindowResampling {
public:
    /// Starts a frame of content that `contentToScreen` places on the screen of a renderer that draws into its window's
    /// surface, or not, and answers whether its pictures at a texel to a unit are resampled.
    bool begin(const Transform& contentToScreen, bool drawsIntoTheWindowsSurface);
    /// Whether `quad` is one of those pictures, in a frame that resamples them.
    bool takes(const Quad& quad) const;
    /// Resamples the piece into `view` of the window.
    void copy(SDL_Renderer& renderer, const PixelBox& view, const Piece& piece);

private:
    bool _mResamples = false;
    double _mMagnification = 1;
    Resampler _mResampler;
};

} // namespace platform
