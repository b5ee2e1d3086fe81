/*
 * Creates the scenes, switches between them and hands each frame's work to the active one. A
 * scene's id is its place in the list plus one, which holds because no scene leaves the list
 * before the manager ends. The scroller can be attached only once a scene exists. Within a frame
 * the objects and the camera are stepped by separate calls, and what is destroyed stays in memory
 * until freeRemoved.
 */
#include "comvandrelengine/classes/scene/GameSceneManager.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameScroller.h"

namespace vandrel {
namespace {

constexpr std::pair<SceneLayer, const char*> TILE_MANAGER_NAMES[] = {
    {SCENE_BACKGROUND_LAYER, "_Background_TileManager"},
    {SCENE_MIDGROUND_LAYER, "_Midground_TileManager"},
    {SCENE_FORGROUND_LAYER, "_Foreground_TileManager"},
    {SCENE_FORGROUND_STATIC, "_Foreground_Static_TileManager"},
};

} // namespace

GameSceneManager::GameSceneManager(platform::Display& display, PhysicsSystem& physics, GameScroller& scroller)
    : _mDisplay(display), _mPhysics(physics), _mScroller(scroller),
      _mInvisibleLayer(display.stage().add<platform::Group>()) {
    _mInvisibleLayer.setVisible(false);
}

GameSceneManager::~GameSceneManager() {
    // The scenes hold a reference to the hidden group and may have their layers parked in it, so
    // they must go before it does.
    _mCreatedScenes.clear();
    _mInvisibleLayer.remove();
}

Scene& GameSceneManager::createScene() {
    const int id = static_cast<int>(_mCreatedScenes.size()) + 1;
    return *_mCreatedScenes.emplace_back(std::make_unique<Scene>(*this, id, _mInvisibleLayer, _mDisplay.contentSize()));
}

Scene* GameSceneManager::hasScene(int id) const {
    // Id 1 is index 0. ACTIVE_SCENE, which is 0, finds nothing here; adopt resolves it before
    // asking.
    return id >= 1 && id <= std::ssize(_mCreatedScenes) ? _mCreatedScenes[id - 1].get() : nullptr;
}

bool GameSceneManager::setActiveScene(int id) {
    Scene* scene = hasScene(id);
    if (!scene)
        return false;
    // The scene that is already active must not be parked, or the renderer would stack its layers
    // again, above whatever was put straight on the stage.
    if (_mActiveScene && _mActiveScene != scene)
        _mActiveScene->moveLayersTo(_mInvisibleLayer);
    _mActiveScene = scene;
    return true;
}

void GameSceneManager::attachScroller() {
    if (_mCreatedScenes.empty())
        throw EngineError("GameSceneManagerAttachScrollerException: Unable to attach GameScroller cause no Scene has "
                          "been created");
    // Set before the loop, because setTileManagerForLayer asks for the attached scroller and
    // throws when there is none.
    _mIsScrollerAttached = true;
    for (const auto& scene : _mCreatedScenes) {
        for (const auto& [layer, ending] : TILE_MANAGER_NAMES) {
            // Lets a later call serve the scenes created since the last one, without a second
            // manager for any layer.
            if (scene->getLayerTileManager(layer))
                continue;
            // Objects added before the scroller have their pictures straight in the static
            // foreground, so that layer keeps its children.
            if (layer != SCENE_FORGROUND_STATIC)
                scene->getLayer(layer).removeChildren();
            const std::string name = "Scene0" + std::to_string(scene->getId()) + ending;
            GameTileManager& tiles =
                _mScroller.addTileManager(std::make_unique<GameTileManager>(_mDisplay, name), layer);
            tiles.createTileBucket(1, 1);
            tiles.setGridCellDimension(_mDisplay.contentSize());
            scene->setTileManagerForLayer(name, layer);
        }
    }
}

GameObject* GameSceneManager::createGameObject(std::string name, platform::DisplayObject& displayObject, int sceneId) {
    return adopt(std::make_unique<GameObject>(_mPhysics, std::move(name), displayObject), sceneId);
}

GameActor* GameSceneManager::createGameActor(std::string name, AnimationStateSet animations, int sceneId, Vec2 bounds) {
    if (animations.numOfAnimationStates() == 0)
        throw EngineError("GameSceneManagerInvalidParamsException: Unable to create GameActor from GameSceneManager. "
                          "string@name=string AnimationStateSet@displayObject=nil");
    return createActor<GameActor>(sceneId, std::move(name), std::move(animations), bounds);
}

void GameSceneManager::addUIElementToSceneUILayer(std::unique_ptr<UIElement> element, int sceneId) {
    if (Scene* scene = hasScene(sceneId))
        scene->addToUI(std::move(element));
}

void GameSceneManager::destroyGameObjectInScene(const GameObject& object, int sceneId) {
    if (Scene* scene = hasScene(sceneId))
        scene->removeFromScene(object);
}

void GameSceneManager::handleRegisteredObjects(double dt) {
    if (!_mActiveScene)
        return;
    // Removal comes first, so an object that was made inactive since the last step gets no further
    // update.
    _mActiveScene->removeInactiveObjects();
    _mActiveScene->update(dt);
}

void GameSceneManager::update(Vec2& direction, double speed) {
    if (!_mIsScrollerAttached || !_mActiveScene)
        return;
    // A zero vector has no length to divide by. Otherwise (3, 4) becomes (0.6, 0.8), and a speed
    // of 10 moves the camera by (6, 8).
    if (direction != Vec2{})
        direction = EngineMath::normalize(direction);
    Camera& camera = _mActiveScene->getCamera();
    camera.position = camera.position + direction * speed;
    // The layers move against the camera: when it goes right, they go left.
    if (_mScroller.isMovedWithCamera())
        _mScroller.moveLayersWithCamera(*_mActiveScene, -direction, speed);
    _mScroller.updateMap(*_mActiveScene);
}

void GameSceneManager::freeRemoved() {
    // Parked scenes are swept too, since destroyGameObjectInScene can reach a scene that is not
    // active.
    for (const auto& scene : _mCreatedScenes)
        scene->freeRemoved();
}

} // namespace vandrel
