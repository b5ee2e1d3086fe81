#include "tools/playtest/ShotComparison.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;

/// A grey picture with a bright box in it, which is what OpenGL drew.
Shot scene() {
    Shot shot{WIDTH, HEIGHT, std::vector<std::uint8_t>(std::size_t{3} * WIDTH * HEIGHT, 90)};
    for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 60; ++x)
            for (int channel = 0; channel < 3; ++channel)
                shot.rgb[(std::size_t{1} * y * WIDTH + x) * 3 + channel] = static_cast<std::uint8_t>(200 + channel);
    return shot;
}

void paint(Shot& shot, int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    std::uint8_t* pixel = &shot.rgb[(std::size_t{1} * y * shot.width + x) * 3];
    pixel[0] = red;
    pixel[1] = green;
    pixel[2] = blue;
}

/// A grey ramp from top to bottom, a level a row, as OpenGL draws a smooth gradient.
Shot ramp() {
    Shot shot{WIDTH, HEIGHT, std::vector<std::uint8_t>(std::size_t{3} * WIDTH * HEIGHT)};
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            paint(shot, x, y, static_cast<std::uint8_t>(60 + y), static_cast<std::uint8_t>(60 + y),
                  static_cast<std::uint8_t>(60 + y));
    return shot;
}

/// Of `shot`, with its rows from `top` to just above `bottom`, in the columns from `left` to just before `right`, all
/// of the colour of row `top`: a flat band that ends in a step.
Shot banded(Shot shot, int top, int bottom, int left, int right) {
    for (int y = top + 1; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            std::copy_n(&shot.rgb[(std::size_t{1} * top * WIDTH + x) * 3], 3,
                        &shot.rgb[(std::size_t{1} * y * WIDTH + x) * 3]);
    return shot;
}

TEST(ShotComparisonTest, APictureMovedByAPixelOrFilteredOtherwiseMatches) {
    const Shot opengl = scene();
    EXPECT_TRUE(compare(opengl, opengl).isEmpty());
    EXPECT_TRUE(compare(ramp(), ramp()).isEmpty());

    Shot moved = opengl;
    for (int y = HEIGHT - 1; y > 0; --y)
        for (int x = WIDTH - 1; x > 0; --x)
            std::copy_n(&opengl.rgb[(std::size_t{1} * (y - 1) * WIDTH + x - 1) * 3], 3,
                        &moved.rgb[(std::size_t{1} * y * WIDTH + x) * 3]);
    EXPECT_TRUE(compare(moved, opengl).isEmpty());

    // Where OpenGL blends the box's edge with the grey, the software renderer may show either.
    Shot blended = opengl;
    for (int y = 20; y < 40; ++y)
        paint(blended, 29, y, 145, 145, 146);
    EXPECT_TRUE(compare(opengl, blended).isEmpty());
}

TEST(ShotComparisonTest, AStrokeOfTwentyFivePixelsThatTouchAtLeastByACornerIsAMismatch) {
    const Shot opengl = scene();
    const auto strokesOf = [&](const std::vector<std::pair<int, int>>& pixels, std::uint8_t red) {
        Shot software = opengl;
        for (const auto& [x, y] : pixels)
            paint(software, x, y, red, 90, 90);
        return compare(software, opengl).adds.strokes;
    };
    std::vector<std::pair<int, int>> row;
    std::vector<std::pair<int, int>> diagonal;
    for (int step = 0; step < STROKE_PIXELS; ++step) {
        row.emplace_back(2 + step, 5);
        diagonal.emplace_back(2 + step, 8 + step);
    }
    const std::vector<Stroke> strokes = strokesOf(row, 255);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].box, (platform::PixelBox{2, 5, 2 + STROKE_PIXELS, 6}));
    EXPECT_EQ(strokes[0].pixels, STROKE_PIXELS);
    EXPECT_EQ(strokes[0].worstLeftOver, 255 - 90);
    EXPECT_EQ(strokesOf(diagonal, 255).size(), 1u);
    // A dark stroke is as much a mismatch as a bright one; one a little darker than what is there is not.
    EXPECT_EQ(strokesOf(diagonal, 0).size(), 1u);
    EXPECT_EQ(strokesOf(diagonal, 90 - STROKE_LEFT_OVER).size(), 0u);

    row.pop_back();
    EXPECT_EQ(strokesOf(row, 255).size(), 0u);
    // Two runs with a pixel between them are two specks.
    row.emplace_back(2 + STROKE_PIXELS, 5);
    EXPECT_EQ(strokesOf(row, 255).size(), 0u);
}

TEST(ShotComparisonTest, ASquareOfSixteenPixelsThatIsATenthOfFullScaleOffOnAverageIsAMismatch) {
    const Shot opengl = scene();
    const auto squareOf = [&](int width, std::uint8_t channel) {
        Shot software = opengl;
        for (int y = 40; y < 40 + SQUARE_SIDE; ++y)
            for (int x = 70; x < 70 + width; ++x)
                paint(software, x, y, 90, channel, 90);
        return compare(software, opengl).adds;
    };
    const Mismatch faint = squareOf(SQUARE_SIDE, 90 + 26);
    EXPECT_TRUE(faint.strokes.empty());
    ASSERT_TRUE(faint.worstSquare);
    EXPECT_EQ(faint.worstSquare->left, 70);
    EXPECT_EQ(faint.worstSquare->top, 40);
    EXPECT_DOUBLE_EQ(faint.worstSquare->meanLeftOver, 26);
    EXPECT_TRUE(squareOf(SQUARE_SIDE, 90 + 25).isEmpty());
    EXPECT_TRUE(squareOf(SQUARE_SIDE - 1, 90 + 27).isEmpty());
}

TEST(ShotComparisonTest, AnOutlineOrHighlightThatTheSoftwareRendererLeavesOutIsAMismatch) {
    // Every grey pixel lies within the range round it of OpenGL's picture with the line, so only the other way sees it.
    const Shot software = scene();
    Shot opengl = software;
    for (int y = 5; y < 5 + STROKE_PIXELS; ++y)
        paint(opengl, 10, y, 20, 20, 20);
    const Comparison comparison = compare(software, opengl);
    EXPECT_TRUE(comparison.adds.isEmpty());
    ASSERT_EQ(comparison.loses.strokes.size(), 1u);
    EXPECT_EQ(comparison.loses.strokes[0].box, (platform::PixelBox{10, 5, 11, 5 + STROKE_PIXELS}));
    EXPECT_EQ(comparison.loses.strokes[0].worstLeftOver, 90 - 20);
    EXPECT_TRUE(comparison.seams.empty()) << "OpenGL steps as much as the software renderer, beside it";
}

TEST(ShotComparisonTest, AStepAlongTwentyFivePixelsWhereOpenGLHasNoneNearIsASeam) {
    const Shot opengl = ramp();
    // Flat from row 20 to row 39, then the ramp again: a band that ends in a step of 20 levels.
    const Shot band = banded(opengl, 20, 40, 0, WIDTH);
    const Comparison comparison = compare(band, opengl);
    EXPECT_TRUE(comparison.adds.isEmpty()) << "Each pixel of the band lies near one as light in the ramp";
    EXPECT_TRUE(comparison.loses.isEmpty());
    ASSERT_EQ(comparison.seams.size(), 1u);
    const Seam& seam = comparison.seams[0];
    EXPECT_TRUE(seam.isBetweenRows);
    EXPECT_EQ(seam.line, 39);
    EXPECT_EQ(seam.from, 0);
    EXPECT_EQ(seam.to, WIDTH);
    EXPECT_EQ(seam.worstStep, 20);
    EXPECT_EQ(seam.openglStep, 2);

    // Turned a quarter, it is a seam between columns.
    const auto turned = [](const Shot& shot) {
        Shot across{HEIGHT, WIDTH, std::vector<std::uint8_t>(shot.rgb.size())};
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                std::copy_n(&shot.rgb[(std::size_t{1} * y * WIDTH + x) * 3], 3,
                            &across.rgb[(std::size_t{1} * x * HEIGHT + y) * 3]);
        return across;
    };
    const std::vector<Seam> columns = seamsIn(turned(band), turned(opengl));
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_FALSE(columns[0].isBetweenRows);
    EXPECT_EQ(columns[0].line, 39);
    EXPECT_EQ(columns[0].length(), WIDTH);
}

TEST(ShotComparisonTest, AStepIsNoSeamWhereOpenGLStepsAsMuchNearItOrWhereItIsShortOrSlight) {
    const Shot opengl = ramp();
    const auto seamsAlong = [&](int left, int right, int flatRows) {
        return seamsIn(banded(opengl, 20, 20 + flatRows, left, right), opengl);
    };
    EXPECT_EQ(seamsAlong(10, 10 + SEAM_LENGTH, 20).size(), 1u);
    EXPECT_TRUE(seamsAlong(10, 10 + SEAM_LENGTH - 1, 20).empty());
    EXPECT_EQ(seamsAlong(0, WIDTH, SEAM_STEP).size(), 1u);
    EXPECT_TRUE(seamsAlong(0, WIDTH, SEAM_STEP - 1).empty());

    // An edge across the picture, hard on the software path, and on OpenGL's blurred over two rows, or placed
    // SEAM_REACH rows lower: each is the same edge. Placed well away, it is not.
    const auto edged = [](int row, int blurredRows) {
        Shot shot = scene();
        for (int y = row; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const int level = y - row < blurredRows ? 90 + 60 * (y - row + 1) / (blurredRows + 1) : 150;
                paint(shot, x, y, static_cast<std::uint8_t>(level), 90, 90);
            }
        return shot;
    };
    const Shot hard = edged(50, 0);
    EXPECT_TRUE(seamsIn(hard, hard).empty());
    EXPECT_TRUE(seamsIn(hard, edged(50, 2)).empty());
    EXPECT_TRUE(seamsIn(hard, edged(50 + SEAM_REACH, 0)).empty());
    EXPECT_TRUE(seamsIn(hard, edged(50 - SEAM_REACH, 0)).empty());
    EXPECT_FALSE(seamsIn(hard, edged(50 + 2 * SEAM_REACH + 1, 0)).empty());
}

/// Of a grey picture, with rows from `top` on each `step` lighter than the last, as many as `rows`, and the rest as
/// light as the last: a ramp from a dark grey to a light one over `rows` rows.
Shot rampOver(int top, int rows, int step) {
    Shot shot{WIDTH, HEIGHT, std::vector<std::uint8_t>(std::size_t{3} * WIDTH * HEIGHT)};
    for (int y = 0; y < HEIGHT; ++y) {
        const auto level = static_cast<std::uint8_t>(40 + step * std::clamp(y - top, 0, rows));
        for (int x = 0; x < WIDTH; ++x)
            paint(shot, x, y, level, level, level);
    }
    return shot;
}

TEST(ShotComparisonTest, AGradientThatOpenGLSpreadsOverSixRowsSqueezedIntoTwoIsASeam) {
    // Each of OpenGL's steps is 25, a third of the software renderer's 75: more than SEAM_SHARE of it, but over two
    // rows OpenGL changes by 50 where the software renderer changes by 150.
    const Shot opengl = rampOver(30, 6, 25);
    const std::vector<Seam> seams = seamsIn(rampOver(32, 2, 75), opengl);
    ASSERT_FALSE(seams.empty());
    EXPECT_TRUE(std::ranges::all_of(seams, [](const Seam& seam) { return seam.span == RAMP_SPAN; }));
    EXPECT_EQ(seams[0].length(), WIDTH);
    EXPECT_EQ(seams[0].worstStep, 150);
    EXPECT_EQ(seams[0].openglStep, 50);
    EXPECT_TRUE(compare(rampOver(32, 2, 75), opengl).adds.isEmpty()) << "Each pixel lies near one as light";

    // The same edge that either path blurs over two rows, or that OpenGL ramps over three, is none.
    EXPECT_TRUE(seamsIn(rampOver(32, 2, 75), rampOver(31, 2, 75)).empty());
    EXPECT_TRUE(seamsIn(rampOver(32, 1, 150), rampOver(31, 2, 75)).empty());
    EXPECT_TRUE(seamsIn(rampOver(32, 2, 75), rampOver(31, 3, 50)).empty());
}

TEST(ShotComparisonTest, ASquareThatTheSoftwareRendererDrawsSoftWhereOpenGLKeepsItsLinesLosesDetail) {
    // One-pixel dark lines across a light square, every `apart` columns, on OpenGL; on the software renderer each
    // line is blurred into the columns beside it, which keeps every pixel within the range round it.
    const auto lined = [](int apart, bool isBlurred) {
        Shot shot = scene();
        for (int y = 20; y < 40; ++y)
            for (int x = 30; x < 60; ++x) {
                const int away = std::min(x % apart, apart - x % apart);
                const int level = isBlurred ? (away == 0 ? 140 : away == 1 ? 170 : 200) : (away == 0 ? 60 : 200);
                paint(shot, x, y, static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(level),
                      static_cast<std::uint8_t>(level));
            }
        return shot;
    };
    const Comparison blurred = compare(lined(4, true), lined(4, false));
    ASSERT_TRUE(blurred.softest);
    EXPECT_GT(blurred.softest->detailLost, DETAIL_LOST);
    EXPECT_GE(blurred.softest->left, 30 - 1);
    EXPECT_LE(blurred.softest->left + SQUARE_SIDE, 60 + 1);
    EXPECT_TRUE(blurred.adds.isEmpty());
    EXPECT_TRUE(blurred.loses.strokes.empty()) << "No pixel of OpenGL's is far from the blur's range";

    // Lines four times as far apart lose a quarter as much of a square's detail; a picture moved by a pixel, or sharper
    // than OpenGL's, loses none.
    EXPECT_FALSE(softestSquareIn(lined(16, true), lined(16, false)));
    const Shot sharp = lined(4, false);
    Shot moved = sharp;
    std::copy(sharp.rgb.begin() + 3, sharp.rgb.end(), moved.rgb.begin());
    EXPECT_FALSE(softestSquareIn(moved, sharp));
    EXPECT_FALSE(softestSquareIn(sharp, lined(4, true)));
}

TEST(ShotComparisonTest, PicturesOfDifferentSizesCannotBeCompared) {
    const Shot opengl = scene();
    const Shot smaller{WIDTH - 1, HEIGHT, std::vector<std::uint8_t>(std::size_t{3} * (WIDTH - 1) * HEIGHT)};
    EXPECT_THROW(leftOver(smaller, opengl), std::invalid_argument);
    EXPECT_THROW(seamsIn(smaller, opengl), std::invalid_argument);
    EXPECT_THROW(softestSquareIn(smaller, opengl), std::invalid_argument);
}

} // namespace
} // namespace playtest
