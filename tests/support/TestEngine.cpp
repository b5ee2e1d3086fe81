/*
 * Starts an engine on a headless host with one active scene, so that a test can add actors and
 * sheets at once.
 */
#include "tests/support/TestEngine.h"

namespace support {

TestEngine::TestEngine(platform::HeadlessOptions options)
    : host(std::move(options)), engine(host.platform()), scene(engine.scenes.createScene()) {
    engine.initialize();
    engine.physics.configureEngine({0, 0});
    engine.scenes.setActiveScene(scene.getId());
    engine.renderer.renderScene();
}

platform::ImageSheetPtr TestEngine::makeSheet(std::string file, int frameCount, int frameSide) {
    platform::SheetLayout layout{std::move(file), frameCount * frameSide, frameSide};
    // Three frames of side 100 make a sheet of 300 by 100, cut at x 0, 100 and 200.
    for (int frame = 0; frame < frameCount; ++frame)
        layout.frames.push_back({frame * frameSide, 0, frameSide, frameSide});
    return engine.platform.display().loadSheet(layout);
}

} // namespace support
