// Tells where a picture drawn by the software renderer shows what OpenGL's picture of the same frame does not. The
// two may differ by their filtering and by a pixel of placement, so a software pixel matches wherever each of its
// channels lies between the darkest and the brightest of the nine OpenGL pixels around it. How far a channel lies
// outside that range is its left-over; a pixel's left-over is that of its worst channel.
//
// What no player should see: a stroke, which is a run of pixels with a clear left-over that touch each other, at
// least by a corner; or a square in which the left-over is high on average, however faint each pixel is.
#pragma once

#include "platform/sdl/PixelBox.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace playtest {

/// Eight bits a channel, red, green and blue, row by row from the top.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    static Shot read(const std::filesystem::path& png);
    void write(const std::filesystem::path& png) const;
};

/// A quarter of full scale. Nearest and linear filtering part by up to a fifth of it where the art's one-texel ink
/// lines and borders are drawn at about the content's size (seen: 48 to 52 along brick courses and the health bar's
/// rim), and rounding or the order of blending by a few levels. What is drawn that OpenGL does not draw (a row of
/// texels from beside a frame, a gap down to the black beneath, a shade that is twice applied) lies far beyond it:
/// 100 to 245 in every such fault seen.
inline constexpr int STROKE_LEFT_OVER = 64;
/// Fewer pixels than this that touch are a speck that nobody sees.
inline constexpr int STROKE_PIXELS = 25;
inline constexpr int SQUARE_SIDE = 16;
/// A tenth of full scale: a faint wash over a patch, which no single pixel gives away.
inline constexpr double SQUARE_MEAN_LEFT_OVER = 25.5;

/// Eight-connected pixels whose left-over passes STROKE_LEFT_OVER.
struct Stroke {
    platform::PixelBox box; ///< Round it.
    int pixels = 0;
    int worstLeftOver = 0;
};

/// Of SQUARE_SIDE pixels each way.
struct Square {
    int left = 0;
    int top = 0;
    double meanLeftOver = 0;
};

struct Mismatch {
    std::vector<Stroke> strokes; ///< Of STROKE_PIXELS or more, the largest first.
    /// The square with the highest mean left-over, wherever that passes SQUARE_MEAN_LEFT_OVER.
    std::optional<Square> worstSquare;

    bool isEmpty() const { return strokes.empty() && !worstSquare; }
};

/// Of each pixel, row by row. The pictures must be the same size.
std::vector<std::uint8_t> leftOver(const Shot& software, const Shot& opengl);

/// Of a picture of that size.
Mismatch mismatchIn(const std::vector<std::uint8_t>& leftOver, int width, int height);

/// The software picture, darkened, with its left-over in red: for a person to see where the mismatches lie.
Shot showLeftOver(const Shot& software, const std::vector<std::uint8_t>& leftOver);

} // namespace playtest
