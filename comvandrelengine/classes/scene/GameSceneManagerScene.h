// One screen's world: five layers, the game objects that live in it and its UI elements, both kept in the order in
// which they came. The scene owns them. What is destroyed is no longer found, and is freed when the frame ends, so a
// callback may add, remove or destroy anything, or clear the whole scene, in the middle of a walk.
#pragma once

#include "comvandrelengine/classes/scene/GameObject.h"
#include "comvandrelengine/classes/scene/GameTileManager.h"
#include "comvandrelengine/classes/scene/SceneLayer.h"
#include "comvandrelengine/classes/scene/UIElement.h"

#include <map>
#include <optional>

namespace vandrel {

class GameSceneManager;

struct Camera {
    Vec2 position;
    Vec2 size;
};

class GameSceneManagerScene {
public:
    static constexpr std::string_view ClassName = "GameSceneManagerScene";

    /// The layers start out parked in `holdingGroup`, which is hidden.
    GameSceneManagerScene(GameSceneManager& manager, int id, platform::Group& holdingGroup, Vec2 cameraSize);
    GameSceneManagerScene(const GameSceneManagerScene&) = delete;
    GameSceneManagerScene& operator=(const GameSceneManagerScene&) = delete;
    ~GameSceneManagerScene();

    int getId() const { return _mSceneId; }
    Camera& getCamera() { return _mCamera; }

    platform::Group& getLayer(SceneLayer layer) const { return *_mLayers.at(layer); }
    /// The extra groups that lie just below one of the four lower layers, bottom first: none, since the game makes
    /// none. Nothing for the UI layer.
    std::optional<std::vector<platform::Group*>> getExtraLayersAppendedBefore(SceneLayer layer) const;
    /// Puts the five layers on top of `parent`, in their order.
    void moveLayersTo(platform::Group& parent);
    /// Whether its layers lie in `parent`.
    bool isIn(const platform::Group& parent) const { return getLayer(SCENE_UI_LAYER).parent() == &parent; }
    void showScene() { setVisible(true); }
    void hideScene() { setVisible(false); }

    /// Null for the UI layer, and until the scroller is attached.
    GameTileManager* getLayerTileManager(SceneLayer layer) const;
    /// Gives a layer that has none the scroller's tile manager of that name.
    void setTileManagerForLayer(std::string_view name, SceneLayer layer);
    /// Where a layer's pictures go: cell (0, 0) of its tile manager, or the layer itself when it has none.
    platform::Group& getCell(SceneLayer layer) const;

    /// Puts the object on top of the static foreground. One whose name is taken is kept until the scene is
    /// cleared, but is neither found nor updated.
    void addObject(std::unique_ptr<GameObject> object);
    bool hasGameObject(const GameObject& object) const { return getGameObjectByName(object.getName()) != nullptr; }
    GameObject* getGameObjectByName(std::string_view name) const;
    /// The objects whose name contains `text`.
    std::vector<GameObject*> getGameObjectWithNamePattern(std::string_view text) const;
    /// Destroys the object that is registered under this one's name.
    void removeFromScene(const GameObject& object);
    void removeInactiveObjects();
    /// Objects added during the walk get their first update in the next.
    void update(double dt);

    /// Puts the element on top of the UI layer. When its name is taken, the registered element comes to the top
    /// and is answered instead.
    UIElement& addToUI(std::unique_ptr<UIElement> element);
    UIElement& addToUI(std::string name, platform::DisplayObject& displayObject, UIKind kind);
    /// Brings a registered element back to the top.
    void addToUI(const UIElement& element);
    UIElement* hasUIElement(std::string_view name) const;
    /// Parks the element out of sight; it stays registered.
    void removeFromUI(std::string_view name);
    void setEnableUI(bool enabled);

    /// Destroys every object and element, and whatever else the four lower layers hold.
    void clearScene();
    /// Not from inside a callback of the scene's objects or elements.
    void freeRemoved();

private:
    void setVisible(bool visible);

    GameSceneManager& _mManager;
    int _mSceneId;
    platform::Group& _mHoldingGroup;
    Camera _mCamera;
    std::map<SceneLayer, platform::Group*> _mLayers;
    std::map<SceneLayer, GameTileManager*> _mLayerTileManagers;
    std::vector<std::unique_ptr<GameObject>> _mGameObjectRegistry;
    std::vector<std::unique_ptr<GameObject>> _mUnregisteredObjects;
    std::vector<std::unique_ptr<UIElement>> _mUIElementRegistry;
};

using Scene = GameSceneManagerScene;

} // namespace vandrel
