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

Mismatch compare(const Shot& software, const Shot& opengl) {
    return mismatchIn(leftOver(software, opengl), software.width, software.height);
}

TEST(ShotComparisonTest, APictureMovedByAPixelOrFilteredOtherwiseMatches) {
    const Shot opengl = scene();
    EXPECT_TRUE(compare(opengl, opengl).isEmpty());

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
        return compare(software, opengl).strokes;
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
        return compare(software, opengl);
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

TEST(ShotComparisonTest, PicturesOfDifferentSizesCannotBeCompared) {
    const Shot opengl = scene();
    const Shot smaller{WIDTH - 1, HEIGHT, std::vector<std::uint8_t>(std::size_t{3} * (WIDTH - 1) * HEIGHT)};
    EXPECT_THROW(leftOver(smaller, opengl), std::invalid_argument);
}

} // namespace
} // namespace playtest
