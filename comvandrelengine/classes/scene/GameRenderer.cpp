#include "comvandrelengine/classes/scene/GameRenderer.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"

namespace vandrel {

void GameRenderer::initialize() {
    _mIsInitialized = true;
}

void GameRenderer::renderScene() {
    if (!_mIsInitialized)
        throw EngineError("GameRendererException: Renderer has not been initialized before call to renderScene!");
    // By where the layers are, not by which scene was stacked last: a scene that was switched away from and back to
    // within one frame has been parked all the same.
    Scene* scene = _mScenes.getActiveScene();
    if (scene && !scene->isIn(_mStage))
        scene->moveLayersTo(_mStage);
}

} // namespace vandrel
