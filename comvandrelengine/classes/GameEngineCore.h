// The engine: one of each manager, wired together on a platform that outlives it.
#pragma once

#include "comvandrelengine/classes/FrameListener.h"
#include "comvandrelengine/classes/ai/AISystem.h"
#include "comvandrelengine/classes/combat/FighterStateCaster.h"
#include "comvandrelengine/classes/combat/GameMoveAnalyzer.h"
#include "comvandrelengine/classes/core/ApplicationStateManager.h"
#include "comvandrelengine/classes/physics/PhysicsSystem.h"
#include "comvandrelengine/classes/scene/EnvironmentMapManager.h"
#include "comvandrelengine/classes/scene/GameRenderer.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"
#include "comvandrelengine/classes/scene/GameScroller.h"
#include "platform/Platform.h"

namespace vandrel {

class GameEngineCore {
public:
    explicit GameEngineCore(::platform::Platform& host);

    /// Starts the physics layer and the renderer. No frame may run before it.
    void initialize();

    ::platform::Platform& platform;
    PhysicsSystem physics;
    GameScroller scroller;
    GameSceneManager scenes;
    GameRenderer renderer;
    EnvironmentMapManager maps;
    GameMoveAnalyzer moveAnalyzer;
    FighterStateCaster stateCaster;
    AISystem ai;
    ApplicationStateManager states;
    FrameListener frameListener;
};

} // namespace vandrel
