// The heart beat. Every frame it runs the current screen, then the world (collisions, scene objects, scrolling),
// then the renderer. The screen comes first so that it can read the collision table before the dispatch empties it.
#pragma once

#include "comvandrelengine/classes/core/EngineMath.h"

#include <string_view>

namespace platform {
class Platform;
}

namespace vandrel {

class ApplicationStateManager;
class GameRenderer;
class GameSceneManager;
class PhysicsSystem;

class FrameListener {
public:
    static constexpr std::string_view ClassName = "FrameListener";

    /// Listens to the platform's per-frame event for as long as it lives.
    FrameListener(platform::Platform& platform, ApplicationStateManager& states, PhysicsSystem& physics,
                  GameSceneManager& scenes, GameRenderer& renderer);
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;
    ~FrameListener();

    void LogicMain();

    struct Scroll {
        Vec2 direction;
        double speed = 0; ///< Content units a frame.
    };
    void setScrollerDirectionAndSpeed(Vec2 direction, double speed) { _mScroll = {direction, speed}; }
    Scroll getScrollerDirectionAndSpeed() const { return _mScroll; }

    /// Holds the world still; the screen and the renderer go on.
    void pause() { _mIsPaused = true; }
    void resume() { _mIsPaused = false; }

private:
    platform::Platform& _mPlatform;
    ApplicationStateManager& _mStates;
    PhysicsSystem& _mPhysics;
    GameSceneManager& _mScenes;
    GameRenderer& _mRenderer;
    Scroll _mScroll{.speed = 0.05};
    bool _mIsPaused = false;
};

} // namespace vandrel
