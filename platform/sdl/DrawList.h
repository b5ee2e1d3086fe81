// One frame's quads, from the bottom up. Without a graphics card every pixel costs, so the list is cut down to what
// can be seen before it goes to the renderer: nothing outside the view, and nothing behind a large opaque quad. A
// translucent black over the whole view is not drawn either: what is beneath it is drawn darker. Only what no large
// opaque quad covers is cleared to black. On the software renderer an upright piece is copied, plain, or from a
// stretch of its whole frame when it is scaled, and on a screen larger than the content most pictures are drawn on a
// canvas of the content's size first.
#pragma once

#include "platform/sdl/Counters.h"
#include "platform/sdl/MagnifiedCanvas.h"
#include "platform/sdl/Quad.h"
#include "platform/sdl/ScaledCopies.h"
#include "platform/sdl/Triangles.h"

#include <optional>
#include <vector>

namespace platform {

class DrawList {
public:
    /// Starts a frame that shows only `view`, of content that `contentToScreen` places on the screen. Where
    /// `copiesRectangles`, as it suits the software renderer, an upright piece is copied, from whole texels of its
    /// frame and never from beyond them, and not filled as triangles, and a canvas may be drawn.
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
    /// Parts the quads into those drawn on the canvas, in its pixels, and those drawn on the screen after it.
    void partForCanvas(const MagnifiedCanvas::Layout& layout);
    /// Draws `quads` on `target`, where `drawnBeneath`, that has been drawn already and is not cleared.
    void drawPass(CopyTarget& target, const std::vector<Quad>& quads, std::optional<PixelBox> drawnBeneath,
                  Counters& counters);
    void findVisiblePieces(const std::vector<Quad>& quads, const PixelBox& view);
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
    std::vector<Quad> _mOnCanvas; ///< In the canvas's pixels.
    std::vector<Quad> _mOnScreen;
    std::vector<PixelBox> _mOnScreenBoxes;
    std::vector<PixelBox> _mCovers;
    std::vector<Piece> _mPieces; ///< From the top down.
    std::vector<SDL_Rect> _mBlanks;
    ScaledCopies _mScaled;
    Triangles _mTriangles;
    MagnifiedCanvas _mCanvas;
};

} // namespace platform
