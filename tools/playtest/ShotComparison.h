// Tells where a picture drawn by the software renderer differs from OpenGL's picture of the same frame in a way that a
// player would see. The two may differ by their filtering and by a pixel of placement, so a pixel of one picture
// matches wherever each of its channels lies between the darkest and the brightest of the nine pixels around it in the
// other. How far a channel lies outside that range is its left-over; a pixel's left-over is that of its worst channel.
//
// The question is asked both ways. A software pixel outside OpenGL's range is something added: a line, a shade or a
// row of texels that OpenGL does not draw. An OpenGL pixel outside the software range is something lost: a highlight,
// an outline or detail that the software path leaves out. Either way, what no player should see is a stroke, which is
// a run of pixels with a clear left-over that touch each other, at least by a corner; or a square in which the
// left-over is high on average, however faint each pixel is.
//
// A band or a step inside a smooth gradient lies within both ranges, since each pixel of it is near a pixel of the
// other picture as light or as dark. So the comparison also looks for seams: a step between two neighbouring rows (or
// columns) of the software picture, along a line of many pixels, where OpenGL's picture has no step of comparable size
// within a couple of pixels.
#pragma once

#include "platform/sdl/Photograph.h"
#include "platform/sdl/PixelBox.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace playtest {

using Shot = platform::Photograph;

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

/// Of the software picture, in its worst channel, between one row and the next (or one column and the next): the least
/// step that can be a seam. A band in a smooth gradient shows from about a twentieth of full scale; the steps that
/// the two paths' filtering leaves in a gradient of the art are one or two levels.
inline constexpr int SEAM_STEP = 12;
/// OpenGL's picture has a step of comparable size where, within SEAM_REACH pixels of the software step, it changes by
/// at least this share of it over one or two pixels. Linear filtering spreads a texel's edge over up to two pixels of
/// a window as large as 2560 by 1440, so a step that OpenGL blurs still counts as one.
inline constexpr double SEAM_SHARE = 0.5;
/// "Within a couple of pixels": the two paths may place an edge a pixel or two apart.
inline constexpr int SEAM_REACH = 2;
/// Along fewer pixels than this a step is the edge of some small thing, not a seam that a player sees.
inline constexpr int SEAM_LENGTH = 25;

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

/// What one picture shows that the other does not.
struct Mismatch {
    std::vector<Stroke> strokes; ///< Of STROKE_PIXELS or more, the largest first.
    /// The square with the highest mean left-over, wherever that passes SQUARE_MEAN_LEFT_OVER.
    std::optional<Square> worstSquare;

    bool isEmpty() const { return strokes.empty() && !worstSquare; }
};

/// A run of SEAM_LENGTH or more neighbouring places along one line between two rows or two columns of the software
/// picture, at each of which it steps by SEAM_STEP or more and OpenGL's picture has no step of comparable size.
struct Seam {
    bool isBetweenRows = true; ///< Otherwise between two columns.
    int line = 0;              ///< The first of the two rows or columns.
    int from = 0;              ///< Along the line: a column between rows, a row between columns.
    int to = 0;                ///< Just past the last place.
    int worstStep = 0;         ///< Of the software picture, along the run.
    int openglStep = 0;        ///< OpenGL's largest step near the software picture's worst.

    int length() const { return to - from; }
};

/// All that a player would see differ between the two pictures of one frame.
struct Comparison {
    std::vector<std::uint8_t> added; ///< Left-over of each software pixel against OpenGL's, row by row.
    std::vector<std::uint8_t> lost;  ///< Left-over of each OpenGL pixel against the software renderer's.
    Mismatch adds;                   ///< Of `added`.
    Mismatch loses;                  ///< Of `lost`.
    std::vector<Seam> seams;         ///< The longest first.

    bool isEmpty() const { return adds.isEmpty() && loses.isEmpty() && seams.empty(); }
};

/// Of each pixel of `drawn`, row by row, against the nine pixels around it in `other`. The pictures must be the same
/// size.
std::vector<std::uint8_t> leftOver(const Shot& drawn, const Shot& other);

/// Of a picture of that size.
Mismatch mismatchIn(const std::vector<std::uint8_t>& leftOver, int width, int height);

/// The pictures must be the same size.
std::vector<Seam> seamsIn(const Shot& software, const Shot& opengl);

/// Both ways, and the seams. The pictures must be the same size.
Comparison compare(const Shot& software, const Shot& opengl);

/// The software picture, darkened, with what it adds in red, what it loses in green and its seams in blue: for a
/// person to see where the mismatches lie.
Shot showDifferences(const Shot& software, const Comparison& comparison);

} // namespace playtest
