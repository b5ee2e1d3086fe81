// The comparison must see the fault that it is there for: a frame drawn with texels from outside its rectangle.
#include "platform/Image.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/Sdl.h"
#include "tools/playtest/ShotComparison.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace playtest {
namespace {

using platform::DrawingPath;
using platform::FrameRect;

/// A frame of stripes and a wash that fill its rectangle, in a sheet that is white all round it.
constexpr FrameRect FRAME{64, 64, 120, 80};
/// The same with one texel more on every side, as a renderer would read it that overreads.
constexpr FrameRect OVERREAD{FRAME.x - 1, FRAME.y - 1, FRAME.width + 2, FRAME.height + 2};
constexpr platform::Vec2 PLACE{400, 250};
/// Each texel covers more than a pixel, as it does in a window larger than the content.
constexpr double SCALE = 1.7;

class Overread : public testing::Test {
protected:
    Overread() {
        const platform::SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 0, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(sheet.get(), nullptr, 0xFFFFFFFF);
        for (int x = FRAME.x; x < FRAME.x + FRAME.width; ++x) {
            const SDL_Rect column{x, FRAME.y, 1, FRAME.height};
            const auto shade = static_cast<Uint32>(40 + (x - FRAME.x) % 12 * 8);
            SDL_FillRect(sheet.get(), &column, 0xFF000000 | shade << 16 | 0x20 << 8 | (160 - shade));
        }
        IMG_SavePNG(sheet.get(), layout.file.c_str());
    }

    /// The frame numbered `frame` of the layout, placed so that the texels of FRAME lie where they always do.
    Shot drawn(DrawingPath path, int frame) {
        platform::OffscreenHost host({}, 1136, 640, path);
        platform::Display& display = host.platform().display();
        const platform::Vec2 shift = frame == 1 ? platform::Vec2{} : platform::Vec2{-SCALE, -SCALE};
        display.stage()
            .add<platform::Image>(display.loadSheet(layout), frame)
            .setAnchor(platform::TOP_LEFT)
            .setScale({SCALE, SCALE})
            .setPosition(PLACE + shift);
        const std::filesystem::path file = folder.path() / "drawn.png";
        host.saveScreenshot(file);
        return Shot::read(file);
    }

    platform::TemporaryFolder folder;
    platform::SheetLayout layout{(folder.path() / "sheet.png").string(), 256, 256, {FRAME, OVERREAD}};
};

TEST_F(Overread, AFrameDrawnWithOneTexelFromOutsideItsRectangleIsAStroke) {
    const Shot opengl = drawn(DrawingPath::Accelerated, 1);
    // Both ways, and with no seam where the stripes step: the two paths filter them apart, but draw the same.
    EXPECT_TRUE(compare(drawn(DrawingPath::Software, 1), opengl).isEmpty());

    const Mismatch overread = compare(drawn(DrawingPath::Software, 2), opengl).adds;
    ASSERT_FALSE(overread.strokes.empty());
    const platform::PixelBox& stroke = overread.strokes.front().box;
    // In the window, which is the content with a bleed at each side.
    const double left = (1136 - 960) / 2.0 + PLACE.x;
    EXPECT_NEAR(stroke.left, left - SCALE, 2);
    EXPECT_NEAR(stroke.right, left + FRAME.width * SCALE + SCALE, 2);
}

} // namespace
} // namespace playtest
