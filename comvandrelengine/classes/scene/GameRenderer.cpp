#include "comvandrelengine/classes/scene/GameRenderer.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"

namespace vandrel {

void GameRenderer::initialize() {
    _mCurrentSceneRendering = 0;
    _mIsInitialized = true;
}

void GameRenderer::renderScene() {
    if (!_mIsInitialized)
        throw EngineError("GameRendererException: Renderer has not been initialized before call to renderScene!");
    Scene* scene = _mScenes.getActiveScene();
    if (!scene || scene->getId() == _mCurrentSceneRendering)
        return;
    _mCurrentSceneRendering = scene->getId();
    scene->moveLayersTo(_mStage);
}

} // namespace vandrel
