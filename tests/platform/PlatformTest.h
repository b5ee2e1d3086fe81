// A headless platform with its parts at hand.
#pragma once

#include "platform/Image.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {

using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public testing::Test {
protected:
    // The position is the square's centre, and a later square lies over earlier ones.
    Rectangle& addSquare(Vec2 position) {
        auto& square = stage.add<Rectangle>(Vec2{100, 100});
        square.setPosition(position);
        return square;
    }

    // Members are made in the order they are declared, and the references below lead into the
    // host, so it must come first.
    HeadlessHost host;
    Platform& platform = host.platform();
    Display& display = platform.display();
    Group& stage = display.stage();
    const SheetLayout layout{"sheet.png", 100, 20, {{0, 0, 10, 20}, {10, 0, 20, 20}, {30, 0, 30, 20}}};
    std::vector<std::string> log;
};

} // namespace platform
