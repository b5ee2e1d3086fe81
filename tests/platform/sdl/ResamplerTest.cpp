#include "platform/sdl/Resampler.h"
#include "platform/sdl/PixelBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace platform {
namespace {

/// Each target pixel reads the source at its own centre, as a graphics card filters a texture held at its edges.
TEST(ResamplerTest, TargetPixelsMixTheSourcePixelsRoundTheirCentres) {
    // Black and white across, and blue below; each channel also in alpha.
    const std::uint32_t source[] = {0xFF000000, 0xFFFFFFFF, 0xFF0000FF, 0xFF0000FF};
    constexpr int WIDTH = 6;
    std::vector<std::uint32_t> target(WIDTH * 6, 0x12345678);
    Resampler resampler;
    resampler.resample({source, 2, 2, 2 * sizeof(std::uint32_t)}, {target.data(), WIDTH * sizeof(std::uint32_t)},
                       PixelBox{1, 1, 5, 5}, {0.5, 0.5});

    const auto at = [&](int x, int y) { return target[static_cast<std::size_t>(y * WIDTH + x)]; };
    const auto red = [&](int x, int y) { return (at(x, y) >> 16) & 0xFF; };
    // The outer quarter of each side shows its pixel alone; the inner pixels mix a quarter and three quarters.
    EXPECT_EQ(at(1, 1), 0xFF000000);
    EXPECT_EQ(at(4, 1), 0xFFFFFFFF);
    EXPECT_NEAR(red(2, 1), 64, 1);
    EXPECT_NEAR(red(3, 1), 191, 1);
    EXPECT_EQ(at(1, 4), 0xFF0000FF);
    EXPECT_EQ(at(4, 3) & 0xFF, 0xFFU);
    EXPECT_NEAR(red(4, 2), 191, 1);
    // Nothing beyond the area is touched.
    for (const auto& [x, y] : {std::pair{0, 0}, {5, 1}, {1, 0}, {2, 5}})
        EXPECT_EQ(at(x, y), 0x12345678U) << x << ", " << y;
}

/// A column one pixel wide, as a picture's frame may be, fills the target with its own pixels and reads
/// nothing beside it: the sanitizers see any read past the column's row.
TEST(ResamplerTest, SourceOnePixelWideIsReadWithinItsRows) {
    const std::vector<std::uint32_t> source{0xFF102030, 0xFF405060};
    std::vector<std::uint32_t> target(3 * 4);
    Resampler resampler;
    resampler.resample({source.data(), 1, 2, sizeof(std::uint32_t)}, {target.data(), 3 * sizeof(std::uint32_t)},
                       PixelBox{0, 0, 3, 4}, {0.5, 0.5});
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(target[static_cast<std::size_t>(x)], 0xFF102030U) << x;
        EXPECT_EQ(target[static_cast<std::size_t>(9 + x)], 0xFF405060U) << x;
    }
}

/// At a magnification that does not divide the target, each target pixel still reads the source at its own centre,
/// so that a picture resampled at its own size in the content's units keeps its size on the screen.
TEST(ResamplerTest, StepIsTheMagnificationWhereverTheTargetEnds) {
    constexpr int WIDTH = 8;
    std::vector<std::uint32_t> source(WIDTH * 2, 0xFF000000);
    source[5] = source[WIDTH + 5] = 0xFFFFFFFF;
    // 1.6875 target pixels to a source pixel over 13 target pixels, where 13 / 8 would be the step if the source were
    // fitted to the target.
    std::vector<std::uint32_t> target(13 * 2);
    Resampler resampler;
    resampler.resample({source.data(), WIDTH, 2, WIDTH * sizeof(std::uint32_t)},
                       {target.data(), 13 * sizeof(std::uint32_t)}, PixelBox{0, 0, 13, 2}, {1 / 1.6875, 1 / 1.6875});
    // Target pixels 8 and 9 read the source at 8.5 / 1.6875 - 0.5 = 4.54 and at 5.13: a little over half white, and
    // nearly white. Fitted, they would read it at 4.73 and 5.35.
    const auto red = [&](int x) { return static_cast<double>((target[static_cast<std::size_t>(x)] >> 16) & 0xFF); };
    EXPECT_NEAR(red(8), 0.537 * 255, 2);
    EXPECT_NEAR(red(9), 0.870 * 255, 2);
}

/// The vector registers mix several pixels at once, eight where the processor has AVX2 and four where it has not, with
/// the rest of a row mixed one by one. Whichever it takes, and wherever a row's pixels split between them, each target
/// pixel is the same mix of its four source pixels, across and then down, to the last bit. Both are tried here on a
/// processor that has AVX2, and the four on any other.
TEST(ResamplerTest, EveryPixelIsTheSameMixHoweverManyAreMixedAtOnce) {
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 11;
    std::mt19937 random(26);
    std::vector<std::uint32_t> source(WIDTH * HEIGHT);
    std::ranges::generate(source, [&] { return static_cast<std::uint32_t>(random()); });
    const auto mix = [](std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
        std::uint32_t mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t a = (first >> shift) & 0xFF;
            const std::uint32_t b = (second >> shift) & 0xFF;
            mixed |= (((a * (256 - weight) + b * weight) >> 8) & 0xFF) << shift;
        }
        return mixed;
    };
    const auto sample = [](int index, int count, double step, double offset) {
        const double place = std::clamp((index + 0.5) * step + offset - 0.5, 0.0, count - 1.0);
        const int first = static_cast<int>(place);
        return std::pair{first, static_cast<std::uint32_t>(std::lround((place - first) * 256))};
    };
    // Targets as wide as one pixel more and one less than the registers hold, larger and smaller than the source, and
    // one whose right pixels are held at the source's edge.
    std::vector<std::pair<Lanes, int>> laneCounts{{Lanes::Four, 4}};
    if (Resampler::hasEightLanes())
        laneCounts.emplace_back(Lanes::Eight, 8);
    for (const auto& [lanes, count] : laneCounts)
        for (const auto& [targetWidth, step, offset] :
             {std::tuple{61, 1 / 1.6875, 0.3}, {9, 1 / 1.6875, 0.0}, {7, 1.3, 0.7}, {45, 0.9, 1.0}}) {
            SCOPED_TRACE(testing::Message() << count << " pixels at once");
            const int targetHeight = 17;
            std::vector<std::uint32_t> target(static_cast<std::size_t>(targetWidth * targetHeight));
            Resampler resampler(lanes);
            resampler.resample({source.data(), WIDTH, HEIGHT, WIDTH * sizeof(std::uint32_t)},
                               {target.data(), targetWidth * static_cast<int>(sizeof(std::uint32_t))},
                               PixelBox{0, 0, targetWidth, targetHeight}, {step, step * 0.6}, {offset, offset});
            int wrong = 0;
            for (int y = 0; y < targetHeight; ++y) {
                const auto [row, rowWeight] = sample(y, HEIGHT, step * 0.6, offset);
                for (int x = 0; x < targetWidth; ++x) {
                    const auto [column, columnWeight] = sample(x, WIDTH, step, offset);
                    const auto across = [&](int sourceRow) {
                        const std::uint32_t* pixels = source.data() + sourceRow * WIDTH;
                        return mix(pixels[column], pixels[std::min(column + 1, WIDTH - 1)], columnWeight);
                    };
                    const std::uint32_t expected = mix(across(row), across(std::min(row + 1, HEIGHT - 1)), rowWeight);
                    wrong += target[static_cast<std::size_t>(y * targetWidth + x)] != expected;
                }
            }
            EXPECT_EQ(wrong, 0) << targetWidth << " pixels wide, " << step << " source pixels to one";
        }
}

} // namespace
} // namespace platform
