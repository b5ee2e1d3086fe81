#include "comvandrelengine/classes/GameEngineCore.h"

namespace vandrel {

GameEngineCore::GameEngineCore(platform::Platform& host)
    : platform(host), physics(host.physics()), scroller(host.display().contentSize(), physics),
      scenes(host.display(), physics, scroller), renderer(host.display().stage(), scenes), maps(host.display()),
      moveAnalyzer(host.clock(), host.timers()), stateCaster(moveAnalyzer),
      frameListener(host, states, physics, scenes, renderer) {}

void GameEngineCore::initialize() {
    physics.initialize();
    renderer.initialize();
}

} // namespace vandrel
