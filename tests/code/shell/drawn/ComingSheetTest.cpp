// Pictures are decoded in the background, and a frame that shows one before it is ready has to wait for it.
#include "platform/sdl/OffscreenHost.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

/// Half a second: decoding the largest sheet takes a small part of that, even on a busy machine.
constexpr std::int64_t ENOUGH_LEAD = 30;
constexpr int TICKS_BETWEEN_FRAMES = 5;
constexpr double LONGEST_WAIT = 20'000;

TEST(ComingSheetTest, EveryPictureFromTheLogoIntoAFightIsLoadedWellBeforeTheFirstFrameThatShowsIt) {
    platform::OffscreenHost host({}, 1136, 640, platform::DrawingPath::Software);
    support::GameDriver driver(host);
    const auto drawUntil = [&](const std::function<bool()>& done) {
        for (int tick = 0; !done(); ++tick) {
            ASSERT_LT(tick * platform::TICK_MS, LONGEST_WAIT);
            host.tick();
            if (tick % TICKS_BETWEEN_FRAMES == 0)
                host.draw();
        }
    };
    const auto tapWhenShown = [&](const char* element) {
        drawUntil([&] { return driver.isShown(element); });
        host.draw();
        driver.tap(element);
    };

    tapWhenShown("StartScreenPlayBtnUI");
    tapWhenShown("SkipCreditButtonUI");
    tapWhenShown("ProceedToFightScreenBtnUI");
    drawUntil([&] { return driver.isShown("BattleStatePauseBtn"); });
    host.draw();
    EXPECT_GE(host.counters().shortestPictureLead, ENOUGH_LEAD) << host.counters().leastLedPicture;
}

} // namespace
} // namespace zorvane
