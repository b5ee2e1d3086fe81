#include "platform/sdl/Magnifier.h"
#include "platform/sdl/PixelBox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Each target pixel reads the source at its own centre, as a graphics card filters a texture held at its edges.
TEST(MagnifierTest, TargetPixelsMixTheSourcePixelsRoundTheirCentres) {
    // Black and white across, and blue below; each channel also in alpha.
    const std::uint32_t source[] = {0xFF000000, 0xFFFFFFFF, 0xFF0000FF, 0xFF0000FF};
    constexpr int WIDTH = 6;
    std::vector<std::uint32_t> target(WIDTH * 6, 0x12345678);
    Magnifier magnifier;
    magnifier.magnify(source, 2, 2, 2 * sizeof(std::uint32_t), target.data(), WIDTH * sizeof(std::uint32_t),
                      PixelBox{1, 1, 5, 5});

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

} // namespace
} // namespace platform
