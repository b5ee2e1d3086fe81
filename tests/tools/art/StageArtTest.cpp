/*
 * Checks the painted art of each stage, with the stage as the test parameter. Two tests paint
 * single frames from stageJobs and look at their pixels; the third looks at the composed stage
 * through a camera at the ends and middle of its scroll and shake. A pixel that is not fully
 * opaque counts as a hole there, and the clouds are moved away first so that they cannot cover
 * one.
 */
#include "tools/art/stages/ComposedStage.h"
#include "tools/art/stages/StageJobs.h"

#include <gtest/gtest.h>

namespace art {
namespace {

using zorvane::StageId;
using zorvane::StageLayer;

constexpr double STRONGEST_SHAKE = 15;
/// Far enough for the clouds to hide nothing.
constexpr double CLOUDS_GONE = 3000;

/// The number of pixels from row `top` down that are not solid.
std::ptrdiff_t holesIn(const Canvas& view, int top = 0) {
    // Pixels lie row by row, so skipping `top` rows means skipping `top` times the width: from row
    // 2 of a view 800 wide, the count starts at pixel 1600.
    return std::ranges::count_if(view.pixels().subspan(top * view.width()),
                                 [](std::uint32_t pixel) { return pixel >> 24 != 255; });
}

double paintedShare(const Canvas& picture) {
    // A pixel counts as painted however faint it is, as long as its value is not 0.
    const auto painted = std::ranges::count_if(picture.pixels(), [](std::uint32_t pixel) { return pixel != 0; });
    return static_cast<double>(painted) / static_cast<double>(picture.pixels().size());
}

class StageArt : public testing::TestWithParam<StageId> {};

TEST_P(StageArt, EveryFrameOfTheSheetIsPainted) {
    const Jobs jobs = stageJobs(GetParam());
    for (int frame = 1; frame <= zorvane::StagesOptions(GetParam()).sheet.numFrames(); ++frame) {
        const auto job = std::ranges::find(jobs, frame, &Job::frame);
        ASSERT_NE(job, jobs.end()) << "frame " << frame;
        EXPECT_GT(paintedShare(paintFrame(*job)), 0.05) << "frame " << frame;
    }
}

TEST_P(StageArt, NothingThatStandsAgainstTheSkyIsCutOffAtTheTop) {
    const Jobs jobs = stageJobs(GetParam());
    for (const zorvane::StagePiece& piece : zorvane::StagesOptions(GetParam()).pieces) {
        // Even a shake of 15 cannot bring the top of such a piece into view: from y -20 it reaches
        // -5 at most. A piece at -10 could come down to 5, so it is checked.
        if (piece.position.y < -STRONGEST_SHAKE)
            continue;
        const Canvas frame = paintFrame(*std::ranges::find(jobs, piece.frame, &Job::frame));
        // The whole top row must be clear; paint in it would mean that the shape runs on past the
        // frame and shows a flat cut.
        EXPECT_EQ(std::ranges::count(frame.pixels().first(frame.width()), 0u), frame.width()) << piece.name;
    }
}

TEST_P(StageArt, LeavesNoGapAndHasGroundUnderfootWhereverItIsScrolledOrShaken) {
    constexpr int FARTHEST_FOOTING = static_cast<int>(zorvane::STANDING_LINE) - 40;
    const ComposedStage stage(GetParam());
    for (const double scroll : {0.0, 0.5, 1.0}) {
        for (const double shake : {-STRONGEST_SHAKE, 0.0, STRONGEST_SHAKE}) {
            SCOPED_TRACE(testing::Message() << "scroll " << scroll << ", shake " << shake);
            const StageCamera camera{scroll, shake, CLOUDS_GONE};
            EXPECT_EQ(holesIn(stage.view(camera)), 0);
            // The foreground must be solid by itself from 40 above the standing line down to the
            // bottom, so a backdrop behind it cannot hide a gap in the ground.
            EXPECT_EQ(holesIn(stage.view(camera, StageLayer::Foreground), FARTHEST_FOOTING), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllSix, StageArt, testing::ValuesIn(zorvane::STAGES));

} // namespace
} // namespace art
