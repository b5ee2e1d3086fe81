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
// within a couple of pixels; or a change over two rows where OpenGL ramps more gently, as where the software path
// squeezes a gradient that OpenGL spreads over several pixels into a hard edge.
//
// A blur lies within both ranges too, each of its pixels between the light and the dark of the sharp picture. So the
// comparison also weighs detail, as the sum of the changes from each pixel to its neighbours: where OpenGL's picture
// has much more of it in a square than the software picture has, the software path has drawn that square soft.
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

/// Rows (or columns) over which a squeezed ramp is weighed: the software picture's change from one row to the row two
/// further on, against OpenGL's over two rows, placed within SEAM_REACH. A texel's edge that either path filters
/// spreads over no more than two pixels, so over two rows each path shows the whole of it.
inline constexpr int RAMP_SPAN = 2;
/// The least change of a squeezed ramp: a seam's step over each of its rows.
inline constexpr int RAMP_STEP = RAMP_SPAN * SEAM_STEP;
/// OpenGL's picture has a ramp as steep where it changes over RAMP_SPAN rows by at least this share of the software
/// picture's change. A gradient that OpenGL spreads over six rows at 2560 by 1440 and the software path draws in two
/// changes by 75 over two rows against 158 on the software path, a share of 0.47, where each of OpenGL's steps is more
/// than SEAM_SHARE of the software's. Across 782 pictures of 18 runs, the two paths' filtering of the same edge gives
/// no share below 0.64 (at 1366 by 768, where OpenGL spreads a one-texel ink line over two pixels and the software path
/// draws it in one).
inline constexpr double RAMP_SHARE = 0.55;

/// Of a pixel: the change, in its worst channel, to the pixel on its right plus that to the pixel below it. Over a
/// square of SQUARE_SIDE pixels, OpenGL's picture may have more of it on average than the software picture by this
/// many levels, and no more. The two paths' filtering of the same art parts them by up to 12 (seen: 11.6 across 782
/// pictures of 18 runs, round a stage's one-texel ink outlines at 1366 by 768); the HUD portrait drawn soft at 1920 by
/// 1080, with its ring notched, loses 34.
inline constexpr double DETAIL_LOST = 20;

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

/// Of SQUARE_SIDE pixels each way, where the software picture has less detail than OpenGL's.
struct SoftSquare {
    int left = 0;
    int top = 0;
    double detailLost = 0; ///< In levels a pixel, on average over the square.
};

/// What one picture shows that the other does not.
struct Mismatch {
    std::vector<Stroke> strokes; ///< Of STROKE_PIXELS or more, the largest first.
    /// The square with the highest mean left-over, wherever that passes SQUARE_MEAN_LEFT_OVER.
    std::optional<Square> worstSquare;

    bool isEmpty() const { return strokes.empty() && !worstSquare; }
};

/// A run of SEAM_LENGTH or more neighbouring places along one line between two rows or two columns of the software
/// picture, at each of which it steps by SEAM_STEP or more and OpenGL's picture has no step of comparable size; or,
/// over RAMP_SPAN rows or columns, changes by RAMP_STEP or more where OpenGL's picture changes by less than RAMP_SHARE
/// of that.
struct Seam {
    bool isBetweenRows = true; ///< Otherwise between two columns.
    int line = 0;              ///< The first of the rows or columns.
    int span = 1;              ///< From the first to the last of them: 1, or RAMP_SPAN for a squeezed ramp.
    int from = 0;              ///< Along the line: a column between rows, a row between columns.
    int to = 0;                ///< Just past the last place.
    int worstStep = 0;         ///< Of the software picture, along the run, over the span.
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
    /// The square where the software picture loses the most detail, wherever that passes DETAIL_LOST.
    std::optional<SoftSquare> softest;

    bool isEmpty() const { return adds.isEmpty() && loses.isEmpty() && seams.empty() && !softest; }
};

/// Of each pixel of `drawn`, row by row, against the nine pixels around it in `other`. The pictures must be the same
/// size.
std::vector<std::uint8_t> leftOver(const Shot& drawn, const Shot& other);

/// Of a picture of that size.
Mismatch mismatchIn(const std::vector<std::uint8_t>& leftOver, int width, int height);

/// The pictures must be the same size.
std::vector<Seam> seamsIn(const Shot& software, const Shot& opengl);

/// The pictures must be the same size.
std::optional<SoftSquare> softestSquareIn(const Shot& software, const Shot& opengl);

/// Both ways, the seams and the detail. The pictures must be the same size.
Comparison compare(const Shot& software, const Shot& opengl);

/// The software picture, darkened, with what it adds in red, what it loses in green, its seams in blue and its softest
/// square framed in white: for a person to see where the mismatches lie.
Shot showDifferences(const Shot& software, const Comparison& comparison);

} // namespace playtest
