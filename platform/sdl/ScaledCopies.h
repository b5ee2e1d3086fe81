// Copies pictures drawn larger or smaller than their own size, upright or mirrored, on the software renderer. The
// renderer stretches a copy afresh each time, fits its source onto whole pixels, clips it only after rounding its
// source to whole texels, and blends no texel with one outside the copy's source. Stretched piece by piece, as covers
// and regions cut a picture, each piece would keep a rounding of its own and show its cut texels flat: strips, steps
// and bands that OpenGL does not draw. So each frame is resampled whole, as OpenGL samples it, at the centre of every
// pixel that it covers, and every piece of every region of the frame is copied from that pixel for pixel. A mirrored
// frame is mirrored as it is resampled, so that its pieces are plain copies too.
//
// A frame drawn at the same size from frame to frame, as most are, keeps its stretch, which spares the renderer
// stretching it again: the kept frames are bounded in bytes, and the least recently drawn make room first.
#pragma once

#include "platform/sdl/CopyTarget.h"
#include "platform/sdl/Magnifier.h"

#include <cstdint>
#include <vector>

namespace platform {

class ScaledCopies {
public:
    /// Before each frame of the game: what the last two frames did not draw is let go.
    void beginFrame();
    /// For a textured quad that is not at its own size along one axis or both.
    void copy(CopyTarget& target, const Piece& piece);

    /// Bytes of the kept stretches, and their number.
    std::int64_t keptBytes() const { return _mKeptBytes; }
    std::size_t keptFrames() const { return _mKept.size(); }

private:
    /// A frame's texels as they are stretched onto `width` by `height` pixels.
    struct Stretching {
        SDL_Texture* texture = nullptr;
        std::uintptr_t serial = 0; ///< Of the texture; 0 for one not made by the pictures, which is not kept.
        SDL_Rect texels{};
        int width = 0;
        int height = 0;
        /// Texels to a pixel, across and down; negative where the frame is mirrored, as the stretch is when it is made,
        /// since the renderer's mirrored copy makes and mirrors a copy of the whole stretch each time that it is drawn.
        Vec2 step;
        Vec2 offset; ///< Where the stretch's top left corner lies among the frame's texels, counted as they run.
        int phaseAcross = 0; ///< The offset's fraction of a pixel, in steps too small to see, by which it is kept.
        int phaseDown = 0;

        bool operator==(const Stretching& other) const;
    };
    struct KeptFrame {
        Stretching stretching;
        TexturePtr pixels; ///< None while it has been drawn so in one frame only.
        std::uint64_t lastDrawn = 0;
    };

    /// The stretch of this frame, kept or made for once.
    SDL_Texture& stretched(SDL_Renderer& renderer, const Stretching& stretching);
    SDL_Texture* kept(SDL_Renderer& renderer, const Stretching& stretching);
    void stretch(SDL_Renderer& renderer, const Stretching& stretching, SDL_Texture& onto);
    /// The frame's texels, as they are, in main memory, `texels.w` to a row.
    const std::vector<std::uint32_t>& readTexels(SDL_Renderer& renderer, const Stretching& stretching);

    std::vector<KeptFrame> _mKept;
    std::int64_t _mKeptBytes = 0;
    std::uint64_t _mFrame = 0;
    int _mKeptThisFrame = 0;
    /// For a frame stretched for once, reused while the next pieces come from the same frame.
    TexturePtr _mOnce;
    Stretching _mOnceHolds;
    TexturePtr _mReadBack; ///< The frame at its own size, to be read.
    /// Frames of the pictures as they were read, so that a frame drawn again at another place or size, as an animation
    /// does, is not read again. Bounded in bytes, like the kept stretches.
    struct ReadFrame {
        std::uintptr_t serial = 0;
        SDL_Rect texels{};
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastRead = 0;
    };
    std::vector<ReadFrame> _mRead;
    std::int64_t _mReadBytes = 0;
    std::vector<std::uint32_t> _mTexels; ///< Of a texture that is not the pictures', read for once.
    Magnifier _mResampler;
};

} // namespace platform
