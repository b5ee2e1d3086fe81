// A started engine on a headless host, with one active scene. A fixture inherits it beside testing::Test.
#pragma once

#include "comvandrelengine/classes/GameEngineCore.h"
#include "platform/headless/HeadlessHost.h"

namespace support {

struct TestEngine {
    /// There is no gravity, and the scroller is not attached.
    explicit TestEngine(platform::HeadlessOptions options = {});

    platform::Group& stage() { return engine.platform.display().stage(); }
    /// A sheet of frames of one size, side by side.
    platform::ImageSheetPtr makeSheet(std::string file, int frameCount, int frameSide = 100);

    platform::HeadlessHost host;
    vandrel::GameEngineCore engine;
    vandrel::Scene& scene;
};

} // namespace support
