/*
 * Checks the drawing toolkit from outlines to finished sheet files. Shapes, lettering and glows
 * are painted on small canvases and probed at chosen pixels, while the sheet tests let writeSheets
 * run painters and then look at the file it leaves in a folder of the test's own.
 */
#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Jobs.h"
#include "tools/art/paint/Lettering.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace art {
namespace {

TEST(Shapes, OverlapsStayFilledWhicheverWayTheyWereDrawnAndHolesStayOpen) {
    const Shape clockwise = path("M0 0 20 0 20 20 0 20 Z");
    const Shape anticlockwise = polygon({{10, 0}, {10, 20}, {30, 20}, {30, 0}});
    // Mirroring about x 45 puts this square over columns 25 to 45. Column 15 then lies in the
    // first two shapes and column 27 in the last two; were opposite turns simply added up, they
    // would cancel and leave column 15 empty.
    const Shape mirrored = clockwise.placed({.origin = {45, 0}, .mirrored = true});
    Canvas canvas(50, 20);
    canvas.fill(clockwise + anticlockwise + mirrored.withHole(circle({38, 10}, 4)), RED);
    EXPECT_EQ(canvas.alphaAt(15, 10), 255);
    EXPECT_EQ(canvas.alphaAt(27, 10), 255);
    EXPECT_EQ(canvas.alphaAt(38, 10), 0);
}

TEST(Shapes, BrokenPathNotationIsRefused) {
    for (const char* notation : {"L1 1", "M0 0 L5", "M0 0 Q1 1", "M0 0 A1 1", "M0 0 L1 1 Z 4 4"})
        EXPECT_THROW(path(notation), std::invalid_argument) << notation;
}

TEST(Shapes, LetteringKeepsTheCountersOfItsLettersOpen) {
    Canvas canvas(100, 100);
    canvas.fill(fitted(lettering("O", 40), {0, 0, 100, 100}), INK);
    // Counts the steps from faint to strong along row 60: one for either side of the O. A filled
    // counter would give 1.
    int strokesCrossed = 0;
    for (int x = 1; x < canvas.width(); ++x)
        strokesCrossed += canvas.alphaAt(x, 60) > 127 && canvas.alphaAt(x - 1, 60) <= 127;
    EXPECT_EQ(strokesCrossed, 2);
    EXPECT_EQ(canvas.alphaAt(50, 60), 0);
}

TEST(Painting, GlowSpreadsEvenlyAroundAPlacedShapeAndFadesOut) {
    Canvas canvas(120, 120);
    // The circle ends 20 pixels from the centre. The middles of pixel 84 across and pixel 35 down
    // both lie 24.5 from it, so the two probes should match; pixel 105 is over 25 beyond the edge.
    canvas.placed({.origin = {60, 60}, .scale = 2}, [&] { glow(canvas, circle({}, 10), WHITE, 6); });
    const int beside = canvas.alphaAt(84, 60);
    EXPECT_GT(beside, 20);
    EXPECT_LT(beside, 128);
    EXPECT_NEAR(canvas.alphaAt(60, 35), beside, 3);
    EXPECT_EQ(canvas.alphaAt(105, 60), 0);
}

class SheetWriting : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Named after the running test, so the tests do not find each other's files.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    // Both layouts name the same file of 4 by 1 pixels, with their frames at columns 0 and 2, so
    // columns 1 and 3 must stay empty.
    const platform::SheetLayout first{"pictures/sheet.png", 4, 1, {{0, 0, 1, 1}}};
    const platform::SheetLayout second{"pictures/sheet.png", 4, 1, {{2, 0, 1, 1}}};
};

TEST_F(SheetWriting, FramesOfSeveralLayoutsLandInTheirRectanglesOfOneFile) {
    writeSheets({{&first, 1, [](Canvas& canvas) { canvas.flood(rgb(0xff0000)); }},
                 {&second, 1, [](Canvas& canvas) { canvas.flood(rgb(0x0000ff, 0.5)); }}},
                folder);

    cairo_surface_t* file = cairo_image_surface_create_from_png((folder / first.file).c_str());
    Canvas read(4, 1);
    cairo_set_source_surface(read.context(), file, 0, 0);
    cairo_paint(read.context());
    // The canvas's source holds its own reference to the surface, so this gives up only the
    // test's. Cairo's pixels are premultiplied, which is why half-opaque blue reads back as
    // 0x80000080 and not 0x800000ff.
    cairo_surface_destroy(file);
    EXPECT_EQ(std::vector(read.pixels().begin(), read.pixels().end()),
              (std::vector<std::uint32_t>{0xffff0000, 0, 0x80000080, 0}));
}

TEST_F(SheetWriting, APainterThatFailsStopsTheToolInsteadOfLeavingABlankFrame) {
    // Cairo cannot invert a scale of 0 and puts the context into an error state, in which drawing
    // does nothing; unnoticed, that would pass for an empty picture.
    const Painter flattening = [](Canvas& canvas) { canvas.placed({.scale = 0}, [] {}); };
    EXPECT_THROW(writeSheets({{&first, 1, flattening}}, folder), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / first.file));
}

} // namespace
} // namespace art
