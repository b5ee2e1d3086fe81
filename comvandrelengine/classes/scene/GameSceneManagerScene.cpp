#include "comvandrelengine/classes/scene/GameSceneManagerScene.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"
#include "comvandrelengine/classes/scene/GameScroller.h"

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

template <class T>
using Owned = std::vector<std::unique_ptr<T>>;

template <class T>
T* findByName(const Owned<T>& registry, std::string_view name) {
    const auto found = std::ranges::find(registry, name, &T::getName);
    return found == registry.end() ? nullptr : found->get();
}

template <class T>
void destroyAll(Owned<T>& registry, Owned<T>& removed) {
    for (std::unique_ptr<T>& entry : std::exchange(registry, {}))
        removed.emplace_back(std::move(entry))->destroy();
}

} // namespace

Scene::GameSceneManagerScene(GameSceneManager& manager, int id, platform::Group& holdingGroup, Vec2 cameraSize)
    : _mManager(manager), _mSceneId(id), _mHoldingGroup(holdingGroup), _mCamera{.size = cameraSize} {
    for (const SceneLayer layer : SCENE_LAYERS)
        _mLayers[layer] = &holdingGroup.add<platform::Group>();
}

Scene::~GameSceneManagerScene() {
    clearScene();
    for (const auto& [layer, group] : _mLayers)
        group->remove();
}

void Scene::moveLayersTo(platform::Group& parent) {
    for (const auto& [layer, group] : _mLayers)
        parent.insert(*group);
}

GameTileManager* Scene::getLayerTileManager(SceneLayer layer) const {
    const auto found = _mLayerTileManagers.find(layer);
    return found == _mLayerTileManagers.end() ? nullptr : found->second;
}

void Scene::setTileManagerForLayer(std::string_view name, SceneLayer layer) {
    GameScroller* scroller = _mManager.getAttachedScroller();
    if (!scroller)
        throw EngineError("SceneSetTileManagerForLayerException: Scroller not attached to SceneManager");
    GameTileManager* tiles = scroller->hasTileManager(name);
    if (!tiles || layer == SCENE_UI_LAYER || getLayerTileManager(layer))
        return;
    getLayer(layer).insert(tiles->getRootLayer());
    scroller->setTileManagerLayer(name, layer);
    _mLayerTileManagers[layer] = tiles;
}

platform::Group& Scene::getCell(SceneLayer layer) const {
    const GameTileManager* tiles = getLayerTileManager(layer);
    platform::Group* cell = tiles ? tiles->getCell(0, 0) : nullptr;
    return cell ? *cell : getLayer(layer);
}

void Scene::addObject(std::unique_ptr<GameObject> object) {
    if (hasGameObject(*object)) {
        _mUnregisteredObjects.push_back(std::move(object));
        return;
    }
    for (platform::DisplayObject* shown : object->getDisplayObjects())
        getCell(SCENE_FORGROUND_STATIC).insert(*shown);
    _mGameObjectRegistry.push_back(std::move(object));
}

GameObject* Scene::getGameObjectByName(std::string_view name) const {
    return findByName(_mGameObjectRegistry, name);
}

std::vector<GameObject*> Scene::getGameObjectWithNamePattern(std::string_view text) const {
    std::vector<GameObject*> found;
    for (const auto& object : _mGameObjectRegistry)
        if (!text.empty() && object->getName().find(text) != std::string::npos)
            found.push_back(object.get());
    return found;
}

void Scene::removeFromScene(const GameObject& object) {
    const auto found = std::ranges::find(_mGameObjectRegistry, object.getName(), &GameObject::getName);
    if (found == _mGameObjectRegistry.end())
        return;
    GameObject& removed = *_mRemovedObjects.emplace_back(std::move(*found));
    _mGameObjectRegistry.erase(found);
    removed.destroy();
}

void Scene::removeInactiveObjects() {
    for (const GameObject* object : objects())
        if (object->getCurrentState() == INACTIVE_STATE)
            removeFromScene(*object);
}

void Scene::update(double dt) {
    for (GameObject* object : objects())
        if (object->isAlive() && object->isActiveInScene())
            object->update(dt);
}

UIElement& Scene::addToUI(std::unique_ptr<UIElement> element) {
    UIElement* registered = hasUIElement(element->getName());
    if (!registered)
        registered = _mUIElementRegistry.emplace_back(std::move(element)).get();
    addToUI(*registered);
    return *registered;
}

UIElement& Scene::addToUI(std::string name, platform::DisplayObject& displayObject, UIKind kind) {
    return addToUI(std::make_unique<UIElement>(std::move(name), displayObject, kind));
}

void Scene::addToUI(const UIElement& element) {
    if (const UIElement* registered = hasUIElement(element.getName()))
        getLayer(SCENE_UI_LAYER).insert(registered->getDisplayObject());
}

UIElement* Scene::hasUIElement(std::string_view name) const {
    return findByName(_mUIElementRegistry, name);
}

void Scene::removeFromUI(std::string_view name) {
    if (const UIElement* element = hasUIElement(name))
        _mHoldingGroup.insert(element->getDisplayObject());
}

void Scene::setEnableUI(bool enabled) {
    // By index: disabling an element calls back.
    for (std::size_t i = 0; i < _mUIElementRegistry.size(); ++i)
        _mUIElementRegistry[i]->setEnabled(enabled);
}

void Scene::clearScene() {
    destroyAll(_mGameObjectRegistry, _mRemovedObjects);
    destroyAll(_mUnregisteredObjects, _mRemovedObjects);
    for (const auto& [layer, group] : _mLayers) {
        if (GameTileManager* tiles = getLayerTileManager(layer))
            tiles->clear();
        else if (layer != SCENE_UI_LAYER)
            group->removeChildren();
    }
    destroyAll(_mUIElementRegistry, _mRemovedElements);
}

void Scene::freeRemoved() {
    _mRemovedObjects.clear();
    _mRemovedElements.clear();
}

void Scene::setVisible(bool visible) {
    for (const auto& [layer, group] : _mLayers)
        group->setVisible(visible);
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> snapshot;
    snapshot.reserve(_mGameObjectRegistry.size());
    for (const auto& object : _mGameObjectRegistry)
        snapshot.push_back(object.get());
    return snapshot;
}

} // namespace vandrel
