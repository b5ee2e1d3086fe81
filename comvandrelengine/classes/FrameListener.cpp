#include "comvandrelengine/classes/FrameListener.h"

#include "comvandrelengine/classes/core/ApplicationStateManager.h"
#include "comvandrelengine/classes/core/FrameStep.h"
#include "comvandrelengine/classes/physics/PhysicsSystem.h"
#include "comvandrelengine/classes/scene/GameRenderer.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"
#include "platform/Platform.h"

namespace vandrel {

FrameListener::FrameListener(platform::Platform& platform, ApplicationStateManager& states, PhysicsSystem& physics,
                             GameSceneManager& scenes, GameRenderer& renderer)
    : _mPlatform(platform), _mStates(states), _mPhysics(physics), _mScenes(scenes), _mRenderer(renderer) {
    _mPlatform.setFrameListener([this] { LogicMain(); });
}

FrameListener::~FrameListener() {
    _mPlatform.setFrameListener({});
}

void FrameListener::LogicMain() {
    _mStates.updateCurrentState();
    if (!_mIsPaused) {
        _mPhysics.advanceSimulation();
        _mScenes.handleRegisteredObjects(FRAME_STEP);
        _mScenes.update(_mScroll.direction, _mScroll.speed);
    }
    _mRenderer.renderScene();
    _mScenes.freeRemoved();
}

} // namespace vandrel
