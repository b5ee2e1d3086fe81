// Copies pictures drawn larger or smaller than a texel to a pixel, or at that size between pixels, upright or mirrored,
// on the software renderer. The renderer's own resampled copy is made afresh each time, fits its source onto whole
// pixels, is clipped only after its source is rounded to whole texels, and mixes no texel with one outside the copy's
// source. Resampled piece by piece, as covers and regions cut a picture, each piece would keep a rounding of its own
// and show its cut texels flat: strips, steps and bands that OpenGL does not draw. So each frame is resampled whole, as
// OpenGL samples it, at the centre of every pixel that it covers, into a texture of its own, and every piece of every
// region of the frame is copied from that texture pixel for pixel. A mirrored frame is mirrored as it is resampled, so
// that its pieces are plain copies too.
//
// A frame drawn at the same size and at the same fraction of a pixel from frame to frame, as most are, keeps its
// resampling, which spares resampling it again: the kept resamplings are bounded in bytes, and the least recently drawn
// make room first.
#pragma once

#include "platform/sdl/Quad.h"
#include "platform/sdl/Resampler.h"

#include <cstdint>
#include <vector>

namespace platform {

class KeptResamplings {
public:
    /// Before each frame of the game: what the last two frames did not draw is let go.
    void beginFrame();
    /// For a textured quad that does not show a texel to a pixel, or not on whole pixels.
    void copy(SDL_Renderer& renderer, const Piece& piece);

    /// Bytes of the kept resamplings.
    std::int64_t keptBytes() const { return _mKeptBytes; }

private:
    /// A frame's texels as they are resampled onto `width` by `height` pixels.
    struct Resampling {
        SDL_Texture* texture = nullptr;
        std::uintptr_t serial = 0; ///< Of the texture; 0 for one not made by the pictures, which is not kept.
        SDL_Rect texels{};
        int width = 0;
        int height = 0;
        /// Texels to a pixel, across and down; negative where the frame is mirrored, as the resampling is when it is
        /// made, since the renderer's mirrored copy makes and mirrors a copy of its whole source each time.
        Vec2 step;
        Vec2 offset; ///< Where the resampling's top left corner lies among the frame's texels, counted as they run.
        int phaseAcross = 0; ///< The offset's fraction of a pixel, in steps too small to see, by which it is kept.
        int phaseDown = 0;

        bool operator==(const Resampling& other) const;
    };
    struct KeptFrame {
        Resampling resampling;
        TexturePtr pixels; ///< None while it has been drawn so in one frame only.
        std::uint64_t lastDrawn = 0;
    };

    /// The resampling of this frame, kept or made for once.
    SDL_Texture& resampled(SDL_Renderer& renderer, const Resampling& resampling);
    SDL_Texture* kept(SDL_Renderer& renderer, const Resampling& resampling);
    /// Lets go of the least recently drawn kept resamplings, but none drawn in this frame, until `bytes` more fit.
    void makeRoomFor(std::int64_t bytes);
    void resample(const Resampling& resampling, SDL_Texture& onto);

    std::vector<KeptFrame> _mKept;
    std::int64_t _mKeptBytes = 0;
    std::uint64_t _mFrame = 0;
    int _mKeptThisFrame = 0;
    /// For a frame resampled for once, reused while the next pieces come from the same frame.
    TexturePtr _mOnce;
    Resampling _mOnceHolds;
    Resampler _mResampler;
};

} // namespace platform
