// One frame's quads, from the bottom up. Without a graphics card every pixel costs, so the list is cut down to what
// can be seen before it goes to the renderer: nothing outside the view, and nothing behind a large opaque quad. A
// translucent black over the whole view is not drawn either: what is beneath it is drawn darker. Only what no large
// opaque quad covers is cleared to black. Each piece that can be seen is then drawn in one of five ways, which
// `wayOf` chooses.
#pragma once

#include "platform/sdl/Counters.h"
#include "platform/sdl/KeptResamplings.h"
#include "platform/sdl/Quad.h"
#include "platform/sdl/Triangles.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowResampling.h"

#include <vector>

namespace platform {

class DrawList {
public:
    /// Starts a frame that shows only `view` of `window`, of content that `contentToScreen` places on the screen.
    void begin(const PixelBox& view, const Transform& contentToScreen, const Window& window);
    /// Whether anything within these pixels could be seen.
    bool isInView(const Bounds& pixels) const;
    void add(const Quad& quad);
    void draw(SDL_Renderer& renderer, Counters& counters);

private:
    /// How a piece reaches the screen.
    enum class Way {
        AsTriangles,         ///< Filled by the renderer as two triangles, or more.
        Filled,              ///< A rectangle of plain colour.
        Plain,               ///< Copied by the renderer a texel to a pixel.
        FromAKeptResampling, ///< Its frame resampled whole into a texture, which is kept and copied a pixel to a pixel.
        ResampledIntoTheWindow, ///< Resampled straight into the window's pixels.
    };
    Way wayOf(const Quad& quad) const;

    void applyShades();
    void findVisiblePieces();
    void clearUncovered(SDL_Renderer& renderer, Counters& counters);
    /// Calls `take` with the parts of `box` that no cover from `firstCover` on hides.
    template <class Take>
    void forUncovered(const PixelBox& box, std::size_t firstCover, const Take& take) const;

    PixelBox _mView;
    bool _mIsSoftwarePath = false;
    bool _mResamplesIntoTheWindow = false;
    std::vector<Quad> _mQuads;
    std::vector<PixelBox> _mCovers;
    std::vector<Piece> _mPieces; ///< From the top down.
    std::vector<SDL_Rect> _mBlanks;
    KeptResamplings _mKept;
    Triangles _mTriangles;
    WindowResampling _mIntoTheWindow;
};

} // namespace platform
