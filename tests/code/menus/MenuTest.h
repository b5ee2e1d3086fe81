// A whole game, about to run its first frame.
#pragma once

#include "tests/support/GameDriver.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace zorvane {

// The order of the members matters: the driver is built on the host, and game and audio are
// references into those two, so the host has to be declared first and is destroyed last.
class MenuTest : public testing::Test {
protected:
    /// How many ticks pass before the screen comes.
    int ticksUntil(std::string_view screen) {
        const std::int64_t start = host.platform().clock().ticks();
        driver.runUntilScreen(screen, 120'000);
        return static_cast<int>(host.platform().clock().ticks() - start);
    }
    platform::DisplayObject& shown(std::string_view element) { return driver.element(element).getDisplayObject(); }
    // Asks for the active scene on every call, because moving to another screen changes it. A
    // reference kept across such a move should not be relied on.
    platform::Group& cell(vandrel::SceneLayer layer) { return game.engine.scenes.getActiveScene()->getCell(layer); }

    platform::HeadlessHost host;
    support::GameDriver driver{host};
    GameContext& game = driver.context();
    platform::Audio& audio = host.platform().audio();
};

// Compares by distance, so the small error of summed steps in both axes together must stay below
// 0.02.
inline void expectNear(platform::Vec2 actual, platform::Vec2 expected) {
    EXPECT_LT(vandrel::EngineMath::distance(actual, expected), 0.02) << actual << " is not " << expected;
}

} // namespace zorvane
