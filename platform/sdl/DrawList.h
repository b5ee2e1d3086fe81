// One frame's quads, from the bottom up. Without a graphics card every pixel costs, so the list is cut down to what
// can be seen before it goes to the renderer: nothing outside the view, and nothing behind a large opaque quad. A
// translucent black over the whole view is not drawn either: what is beneath it is drawn darker. Only what no large
// opaque quad covers is cleared to black. A software renderer scales a copy at several times the cost of a plain one,
// so on a screen larger than the content the pictures are drawn at the content's size and magnified together, and a
// scaled picture that stays the same size from frame to frame is stretched once and kept.
#pragma once

#include "platform/Transform.h"
#include "platform/sdl/Counters.h"
#include "platform/sdl/Magnifier.h"
#include "platform/sdl/PixelBox.h"
#include "platform/sdl/Sdl.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// Whole texels along one axis of a copy, and the pixels that they are copied to.
struct Stretch {
    int firstTexel = 0;
    int endTexel = 0;
    int firstPixel = 0;
    int endPixel = 0;
};

struct Quad {
    SDL_Texture* texture = nullptr; ///< None for plain colour.
    Bounds area{0, 0, 1, 1};        ///< In texture coordinates.
    Bounds readable{0, 0, 1, 1};    ///< Texture coordinates are kept within this.
    Transform toScreen;             ///< From texture coordinates to pixels.
    SDL_Color color{};
    bool isOpaque = false;
    bool isLettering = false; ///< Rasterised for the screen's own pixels.
    int shape = 0;            ///< Counts the shapes of the frame; the quads of one are cut from one frame or row.
};

/// Whether edges that are level or upright stay one or the other.
bool keepsAxes(const Transform& transform);
/// Whether a copy `scale` pixels to a texel, mirrored or not, is at its own size.
bool isAtItsOwnSize(double scale);

class DrawList {
public:
    /// Starts a frame that shows only `view`. Where `copiesRectangles`, as it suits the software renderer, an upright
    /// piece is copied from whole texels of its frame, and never from beyond them, and not filled as triangles; and
    /// where the content is also magnified, by `magnification` screen pixels a unit, the frame is drawn at the
    /// content's own size on a canvas, which is magnified once, and only lettering, with what lies over it, is drawn
    /// on the screen's own pixels.
    void begin(const PixelBox& view, bool copiesRectangles, double magnification);
    /// Whether anything within these pixels could be seen.
    bool isInView(const Bounds& pixels) const;
    /// The quads added from now on make one shape, until the next starts.
    void startShape() { ++_mShapes; }
    void add(const Quad& quad);
    void draw(SDL_Renderer& renderer, Counters& counters);

private:
    /// What can be seen of a quad. A turned quad is not cut, and `box` is only the box round it.
    struct Piece {
        const Quad* quad;
        PixelBox box;
    };

    void applyShades();
    void drawMagnified(SDL_Renderer& renderer, Counters& counters);
    /// Where `drawnBeneath`, that has been drawn already and is not cleared.
    void drawPass(SDL_Renderer& renderer, const std::vector<Quad>& quads, const PixelBox& view,
                  std::optional<PixelBox> drawnBeneath, Counters& counters);
    void findVisiblePieces(const std::vector<Quad>& quads);
    void clearUncovered(SDL_Renderer& renderer, Counters& counters);
    bool isCopied(const Quad& quad) const;
    void clipTo(SDL_Renderer& renderer, const PixelBox& box);
    void copy(SDL_Renderer& renderer, const Piece& piece);
    /// Stretches these texels of the quad's texture, unclipped and unmirrored, on to the top left `width` by `height`
    /// pixels of `target`.
    void stretch(SDL_Renderer& renderer, const Quad& quad, const SDL_Rect& texels, SDL_Texture& target, int width,
                 int height);
    /// These texels of the quad's texture stretched on to `width` by `height` pixels, as they were in the last frame
    /// or are now; none while they are drawn so for the first frame.
    SDL_Texture* keptStretch(SDL_Renderer& renderer, const Quad& quad, const SDL_Rect& texels, int width, int height);
    /// Copies the piece pixel for pixel from `stretched`, an unmirrored stretch of its quad whose top left pixel is
    /// that of `at`, mirroring it as `flip` does.
    void copyStretched(SDL_Renderer& renderer, const Piece& piece, SDL_Texture& stretched, const PixelBox& at,
                       int flip);
    /// Calls `take` with the parts of `box` that no cover from `firstCover` on hides.
    template <class Take>
    void forUncovered(const PixelBox& box, std::size_t firstCover, const Take& take) const;
    void addTriangles(const Piece& piece);
    void flush(SDL_Renderer& renderer, const Quad& material);

    PixelBox _mView; ///< Of the pass being drawn.
    bool _mCopiesRectangles = false;
    double _mMagnification = 1;
    double _mPixelSize = 1; ///< Screen pixels to a pixel of the pass being drawn.
    int _mShapes = 0;
    TexturePtr _mCanvas;
    std::vector<std::uint32_t> _mCanvasPixels;
    Magnifier _mMagnifier;
    std::vector<Quad> _mBelow; ///< In the canvas's pixels.
    std::vector<Quad> _mAbove;
    std::vector<PixelBox> _mAboveBoxes;
    std::vector<Stretch> _mAcross; ///< Of the piece being copied.
    std::vector<Stretch> _mDown;
    /// A scaled picture as the renderer stretched it, kept while it is drawn frame after frame, so that each frame
    /// copies it pixel for pixel instead of stretching it again.
    struct KeptStretch {
        std::uintptr_t picture = 0; ///< The texture's serial.
        SDL_Rect texels{};
        int width = 0;
        int height = 0;
        TexturePtr pixels; ///< Made when it is drawn so in a second frame running.
        std::uint64_t lastDrawn = 0;
    };
    std::vector<KeptStretch> _mKept;
    std::uint64_t _mFrame = 0;
    int _mStretchesKept = 0;           ///< In this frame.
    TexturePtr _mStretchedQuad;        ///< Its top left pixel is that of `_mStretchedAt`.
    const Quad* _mStretched = nullptr; ///< Of the pass being drawn, when its cut pieces are copied from the stretch.
    PixelBox _mStretchedAt;
    PixelBox _mClip; ///< Of the renderer, once it has been set in this frame.
    std::vector<Quad> _mQuads;
    std::vector<PixelBox> _mCovers;
    std::vector<Piece> _mPieces; ///< From the top down.
    std::vector<SDL_Vertex> _mVertices;
    std::vector<SDL_Rect> _mBlanks;
};

} // namespace platform
