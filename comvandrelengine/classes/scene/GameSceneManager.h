// Owns the scenes, which live for the whole run. One of them is active: its objects are updated and its layers
// scroll. The others are parked in a hidden group.
#pragma once

#include "comvandrelengine/classes/animation/GameActor.h"
#include "comvandrelengine/classes/scene/GameSceneManagerScene.h"

namespace vandrel {

class GameScroller;

/// As a scene id: whichever scene is active.
inline constexpr int ACTIVE_SCENE = 0;

class GameSceneManager : public Subclass<GameSceneManager> {
public:
    static constexpr std::string_view ClassName = "GameSceneManager";

    GameSceneManager(platform::Display& display, PhysicsSystem& physics, GameScroller& scroller);
    GameSceneManager(const GameSceneManager&) = delete;
    GameSceneManager& operator=(const GameSceneManager&) = delete;
    ~GameSceneManager() override;

    /// Scenes are numbered from 1.
    Scene& createScene();
    Scene* hasScene(int id) const;
    /// False for an unknown id. The renderer brings the scene on stage at the end of the frame.
    bool setActiveScene(int id);
    Scene* getActiveScene() const { return _mActiveScene; }
    Camera* getActiveCamera() const { return _mActiveScene ? &_mActiveScene->getCamera() : nullptr; }

    /// Gives the four lower layers of every scene a tile manager of one cell.
    void attachScroller();
    GameScroller* getAttachedScroller() const { return _mIsScrollerAttached ? &_mScroller : nullptr; }

    /// These make an object in a scene, which owns it. Null when there is no such scene.
    GameObject* createGameObject(std::string name, platform::DisplayObject& displayObject, int sceneId = ACTIVE_SCENE);
    GameActor* createGameActor(std::string name, AnimationStateSet animations, int sceneId = ACTIVE_SCENE,
                               Vec2 bounds = GameActor::DEFAULT_BOUNDS);
    /// The same for an actor of a derived class, whose constructor takes the stage and the physics layer first.
    template <class Actor, class... Arguments>
    Actor* createActor(int sceneId, Arguments&&... arguments) {
        return adopt(std::make_unique<Actor>(_mDisplay.stage(), _mPhysics, std::forward<Arguments>(arguments)...),
                     sceneId);
    }

    void addUIElementToSceneUILayer(std::unique_ptr<UIElement> element, int sceneId);
    void destroyGameObjectInScene(const GameObject& object, int sceneId);

    /// One frame for the active scene's objects: the inactive ones are destroyed, then the others updated.
    void handleRegisteredObjects(double dt);
    /// One frame for the camera and the scrolling layers. `direction` is left with length 1, or 0.
    void update(Vec2& direction, double speed);
    /// Frees what the scenes have removed. The frame loop calls it last.
    void freeRemoved();

private:
    template <class Object>
    Object* adopt(std::unique_ptr<Object> object, int sceneId) {
        Scene* scene = sceneId == ACTIVE_SCENE ? _mActiveScene : hasScene(sceneId);
        if (!scene)
            return nullptr;
        Object* adopted = object.get();
        scene->addObject(std::move(object));
        return adopted;
    }

    platform::Display& _mDisplay;
    PhysicsSystem& _mPhysics;
    GameScroller& _mScroller;
    bool _mIsScrollerAttached = false;
    platform::Group& _mInvisibleLayer;
    std::vector<std::unique_ptr<Scene>> _mCreatedScenes;
    Scene* _mActiveScene = nullptr;
};

} // namespace vandrel
