/*
 * Checks the super-move effects in two ways: by painting their frames and counting the pixels that
 * land inside the stage window, and by comparing sheet rectangles without painting anything. Both
 * treat the indices below `paintedFrames` as the painted ones.
 */
#include "tools/art/effects/Effect.h"
#include "tools/art/stages/ComposedStage.h"

#include <gtest/gtest.h>

namespace art {
namespace {

/// An alpha up to this does not show as an edge.
constexpr int FAINT = 24;

/// Where the first of the effect's sprites shows a pixel of `frame`.
Vec2 onScreen(const Effect& effect, int index, const Canvas& frame, int x, int y) {
    // The anchor is a share of the frame's size: with anchor.x 0.5 and a width of 200, pixel 150
    // is placed from 50.
    return effect.sprites(index).front()({x - effect.anchor.x * frame.width(), y - effect.anchor.y * frame.height()});
}

bool inWindow(Vec2 point) {
    return point.x >= STAGE_WINDOW.xMin && point.x <= STAGE_WINDOW.xMax && point.y >= STAGE_WINDOW.yMin &&
           point.y <= STAGE_WINDOW.yMax;
}

TEST(EffectArt, EveryFrameShowsOnScreenAndIsNotCutOffThere) {
    for (const Effect& effect : superMoveEffects()) {
        for (int index = 0; index < effect.paintedFrames; ++index) {
            const Canvas frame = paintFrame(effectJob(effect, index));
            int shown = 0;
            int cutOff = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    if (frame.alphaAt(x, y) <= FAINT || !inWindow(onScreen(effect, index, frame, x, y)))
                        continue;
                    ++shown;
                    // Border pixels outside the window were skipped above, so paint may run off
                    // the frame where the screen hides it.
                    cutOff += x == 0 || y == 0 || x == frame.width() - 1 || y == frame.height() - 1;
                }
            }
            EXPECT_GT(shown, 200) << effect.name << ' ' << index;
            EXPECT_EQ(cutOff, 0) << effect.name << ' ' << index;
        }
    }
}

TEST(EffectArt, OnlyFramesThatLieInsideTheFightersOwnAreLeftUnpainted) {
    for (const Effect& effect : superMoveEffects()) {
        const platform::SheetLayout& sheet = *effect.animation->layout;
        const std::vector<int>& frames = effect.animation->sequence.frames;
        for (int index = 0; index < std::ssize(frames); ++index) {
            const platform::FrameRect& rect = sheet.frame(frames[index]);
            const bool shared = std::ranges::any_of(sheet.frames, [&](const platform::FrameRect& other) {
                // Strict comparisons let neighbours share an edge: a frame at 0 of width 100 does
                // not overlap one at 100.
                return other != rect && other.x < rect.x + rect.width && rect.x < other.x + other.width &&
                       other.y < rect.y + rect.height && rect.y < other.y + other.height;
            });
            // Painted frames must come first: with `paintedFrames` 3 of 5, frames 0 to 2 overlap
            // no other and 3 and 4 each do.
            EXPECT_EQ(index < effect.paintedFrames, !shared) << effect.name << ' ' << index;
        }
    }
}

} // namespace
} // namespace art
