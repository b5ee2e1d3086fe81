// Scrolls a scene's backdrop with parallax and carries the physics bodies along with its foreground. It also makes
// the decaying oscillations with which screens and moves shake layers.
#pragma once

#include "comvandrelengine/classes/scene/GameTileManager.h"
#include "comvandrelengine/classes/scene/SceneLayer.h"

#include <functional>
#include <map>

namespace vandrel {

class GameSceneManagerScene;
class PhysicsSystem;

/// Moves its own time on by the step and answers the offset then, which is exactly (0, 0) once it has died down.
using ShakeFunction = std::function<Vec2(double dt)>;

class GameScroller {
public:
    static constexpr std::string_view ClassName = "GameScroller";

    GameScroller(Vec2 clipSize, PhysicsSystem& physics) : _mClipSize(clipSize), _mPhysics(physics) {}

    /// Takes over a tile manager for one of the four lower layers.
    GameTileManager& addTileManager(std::unique_ptr<GameTileManager> tileManager, SceneLayer layer);
    GameTileManager* hasTileManager(std::string_view name) const;
    void setTileManagerLayer(std::string_view name, SceneLayer layer);

    bool isMovedWithCamera() const { return _mIsMovedWithCamera; }
    void setLayerMovementWithCamera(bool on) { _mIsMovedWithCamera = on; }
    /// Gives each scrolling layer its share of the speed, which it keeps until it is given another.
    void moveLayersWithCamera(GameSceneManagerScene& scene, Vec2 direction, double speed);
    /// One frame of movement for the scene's layers and for every body.
    void updateMap(GameSceneManagerScene& scene);
    /// One frame for one tile manager, clipped to a screen at `origin`. Answers the cells left visible.
    std::vector<platform::Group*> advance(std::string_view name, Vec2 origin);

    /// The offset swings along a diagonal, `frequency` times `duration` times in a unit of time, and falls evenly
    /// from `amplitude` to nothing over `duration`. Empty unless all three are above 0.
    static ShakeFunction cameraShake(double amplitude, double frequency, double duration);

private:
    struct Entry {
        SceneLayer layer;
        std::unique_ptr<GameTileManager> tmgr;
    };

    Vec2 _mClipSize;
    PhysicsSystem& _mPhysics;
    std::map<std::string, Entry, std::less<>> _mTileManagerRegistry;
    bool _mIsMovedWithCamera = false;
};

} // namespace vandrel
