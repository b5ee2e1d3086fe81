// Puts the active scene's layers on the stage. It stacks them only when they are not there yet, which is after a
// change of scene, so whatever is put straight on the stage lies above the scene until the next change.
#pragma once

#include "platform/DisplayObject.h"

#include <string_view>

namespace vandrel {

class GameSceneManager;

class GameRenderer {
public:
    static constexpr std::string_view ClassName = "GameRenderer";

    GameRenderer(platform::Group& stage, const GameSceneManager& scenes) : _mStage(stage), _mScenes(scenes) {}

    void initialize();
    void renderScene();

private:
    platform::Group& _mStage;
    const GameSceneManager& _mScenes;
    bool _mIsInitialized = false;
};

} // namespace vandrel
