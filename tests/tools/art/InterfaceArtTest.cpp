/*
 * Checks the painted pictures of three sprite sheets against the layouts that say where their
 * frames lie. The tests paint a sheet afresh through paintedFrames, which maps frame numbers to
 * canvases, and then judge opacity alone, not colour. A picture must be visible, must stay out of
 * its neighbours' rectangles and, unless it is a backdrop, must fade out before its own edge. A
 * canvas has its origin at its frame's corner, so comparing two frames means shifting one
 * rectangle into the other's coordinates.
 */
#include "code/sheets/GlobalSheet.h"
#include "code/sheets/LoadScreenSheet.h"
#include "code/sheets/NarratorSheet.h"
#include "tools/art/ui/InterfaceJobs.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

namespace art {
namespace {

using platform::FrameRect;
using platform::SheetLayout;
using zorvane::GlobalSheetOptions;
namespace frames = zorvane::frames;

/// Fainter than this, the outer edge of a glow cannot be seen.
constexpr int VISIBLE = 8;

// Frame numbers that the first test skips. Painting one of them does not fail that test, but the
// picture must then pass the two others.
const std::set<int> UNUSED_GLOBAL_FRAMES{4, 5, 12, 16, 41, 43, 46, 47, 48, 49, 58, 80, 83};

std::map<int, Canvas> paintedFrames(const SheetLayout& sheet) {
    Jobs jobs;
    addInterfaceJobs(jobs);
    // Layouts are matched by address, so the caller has to pass the sheet object that the jobs
    // point to; an equal copy would leave no jobs.
    std::erase_if(jobs, [&](const Job& job) { return job.sheet != &sheet; });
    std::vector<std::optional<Canvas>> pictures(jobs.size());
    // A job writes to the slot of its own index alone, so the parallel calls need no lock. The
    // map, which cannot take inserts from several threads at once, is filled afterwards.
    inParallel(jobs.size(), [&](std::size_t job) { pictures[job] = paintFrame(jobs[job]); });
    std::map<int, Canvas> byFrame;
    for (std::size_t job = 0; job < jobs.size(); ++job)
        EXPECT_TRUE(byFrame.emplace(jobs[job].frame, std::move(*pictures[job])).second)
            << sheet.file << " frame " << jobs[job].frame << " is painted twice";
    return byFrame;
}

/// The highest opacity in the part of `area` that lies on the canvas.
int strongestAlpha(const Canvas& canvas, const FrameRect& area) {
    int strongest = 0;
    // Clipping lets an area start at negative coordinates: x -4 with width 6 reads columns 0 and
    // 1. An area wholly off the canvas runs no loop and gives 0.
    for (int y = std::max(0, area.y); y < std::min(canvas.height(), area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(canvas.width(), area.x + area.width); ++x)
            strongest = std::max(strongest, canvas.alphaAt(x, y));
    return strongest;
}

int strongestAlphaOnEdge(const Canvas& canvas) {
    const int width = canvas.width();
    const int height = canvas.height();
    return std::max({strongestAlpha(canvas, {0, 0, width, 1}), strongestAlpha(canvas, {0, height - 1, width, 1}),
                     strongestAlpha(canvas, {0, 0, 1, height}), strongestAlpha(canvas, {width - 1, 0, 1, height})});
}

TEST(InterfaceArt, EveryFrameThatTheGameShowsIsPainted) {
    for (const SheetLayout* sheet :
         {&GlobalSheetOptions, &zorvane::LoadScreenSheetOptions, &zorvane::NarratorSheetOptions}) {
        const std::map<int, Canvas> painted = paintedFrames(*sheet);
        for (int frame = 1; frame <= sheet->numFrames(); ++frame) {
            if (sheet == &GlobalSheetOptions && UNUSED_GLOBAL_FRAMES.contains(frame))
                continue;
            SCOPED_TRACE(sheet->file + " frame " + std::to_string(frame));
            ASSERT_TRUE(painted.contains(frame));
            const Canvas& picture = painted.at(frame);
            // The last frame of this effect passes with a single pixel of alpha 1, while other
            // frames need one of at least 9.
            const bool fadedOut = sheet == &GlobalSheetOptions && frame == frames::HEALTH_PICKUP_EFFECT.last;
            EXPECT_GT(strongestAlpha(picture, {0, 0, picture.width(), picture.height()}), fadedOut ? 0 : VISIBLE);
        }
    }
}

TEST(InterfaceArt, NoSharedPictureShowsInAnotherFrameThatOverlapsIt) {
    const std::map<int, Canvas> painted = paintedFrames(GlobalSheetOptions);
    for (const auto& [frame, picture] : painted)
        for (const auto& other : painted) {
            const FrameRect& own = GlobalSheetOptions.frame(frame);
            const FrameRect& theirs = GlobalSheetOptions.frame(other.first);
            if (other.first == frame)
                continue;
            // With this frame at x 100 and the other at x 120, the other starts at column 20 of
            // this canvas. Frames that do not overlap give 0, so they need no case of their own,
            // and both orders of a pair are visited.
            EXPECT_EQ(strongestAlpha(picture, {theirs.x - own.x, theirs.y - own.y, theirs.width, theirs.height}), 0)
                << "frame " << frame << " shows in frame " << other.first;
        }
}

TEST(InterfaceArt, BackdropsFillTheirFramesAndNoOtherSharedPictureIsCutOff) {
    for (const auto& [frame, picture] : paintedFrames(GlobalSheetOptions)) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The top byte of a pixel is its alpha. These two pictures must be opaque throughout, so
        // they could not pass the edge check that the others get.
        if (frame == frames::MENU_BACKDROP || frame == frames::MAKER_LOGO)
            EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; }));
        else
            EXPECT_LT(strongestAlphaOnEdge(picture), VISIBLE);
    }
}

} // namespace
} // namespace art
