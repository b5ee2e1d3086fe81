// One frame's quads, from the bottom up. Without a graphics card every pixel costs, so the list is cut down to what
// can be seen before it goes to the renderer: nothing outside the view, and nothing behind a large opaque quad. A
// translucent black over the whole view is not drawn either: what is beneath it is drawn darker. Only what no large
// opaque quad covers is cleared to black. On the software renderer an upright piece is copied, plain, or from a
// stretch of its whole frame when it is scaled, and on a screen larger than the content the pictures at a texel to a
// unit of it are resampled into the window's pixels.
#pragma once

#include "platform/sdl/Counters.h"
#include "platform/sdl/Quad.h"
#include "platform/sdl/ResampledCopies.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/Triangles.h"

#include <vector>

namespace platform {

class DrawList {
public:
    /// Starts a frame that shows only `view`, of content that `contentToScreen` places on the screen. Where
    /// `copiesRectangles`, as it suits the software renderer, an upright piece is copied, from whole texels of its
    /// frame and never from beyond them, and not filled as triangles, or resampled.
    void begin(const PixelBox& view, bool copiesRectangles, const Transform& contentToScreen);
    /// The quads added from now on make one shape, until the next starts.
    void startShape() { ++_mShapes; }
    /// Whether anything within these pixels could be seen.
    bool isInView(const Bounds& pixels) const;
    void add(const Quad& quad);
    void draw(SDL_Renderer& renderer, Counters& counters);

    const ScaledCopies& scaledCopies() const { return _mScaled; }

private:
    void applyShades();
    void findVisiblePieces();
    void clearUncovered(CopyTarget& target, Counters& counters);
    bool isCopied(const Quad& quad) const;
    /// Calls `take` with the parts of `box` that no cover from `firstCover` on hides.
    template <class Take>
    void forUncovered(const PixelBox& box, std::size_t firstCover, const Take& take) const;

    PixelBox _mView;
    bool _mCopiesRectangles = false;
    Transform _mContentToScreen;
    int _mShapes = 0;
    std::vector<Quad> _mQuads;
    std::vector<PixelBox> _mCovers;
    std::vector<Piece> _mPieces; ///< From the top down.
    std::vector<SDL_Rect> _mBlanks;
    ScaledCopies _mScaled;
    Triangles _mTriangles;
    ResampledCopies _mResampled;
};

} // namespace platform
