/*
 * Keeps one scene's layers, objects and interface elements, and takes them apart in two stages. A
 * destroyed entry stays in its registry, where lookups and walks pass over it, until freeRemoved
 * deletes it. An object can therefore be destroyed in the middle of a walk. New objects are shown
 * in the static foreground: in its tile manager's first cell when it has one, otherwise straight
 * in the layer.
 */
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

// Dead entries do not count, so a name is free again as soon as its holder is destroyed, before
// the memory is.
template <class T>
T* findByName(const Owned<T>& registry, std::string_view name) {
    for (const auto& entry : registry)
        if (entry->isAlive() && entry->getName() == name)
            return entry.get();
    return nullptr;
}

/// By index, as `visit` may add entries. Those wait for the next walk.
template <class T, class Visit>
void forEachAlive(const Owned<T>& registry, Visit visit) {
    // The count is fixed before the first visit: with 3 entries and a visit that adds a fourth,
    // the walk still ends at index 2. Growth moves the pointers and not the entries, so the
    // reference given to `visit` stays good.
    for (std::size_t i = 0, count = registry.size(); i < count; ++i)
        if (registry[i]->isAlive())
            visit(*registry[i]);
}

template <class T>
void destroyAll(const Owned<T>& registry) {
    forEachAlive(registry, [](T& entry) { entry.destroy(); });
}

/// They leave the registry first, because whatever their callbacks own may call on the scene as it goes.
template <class T>
void freeDestroyed(Owned<T>& registry) {
    // Moving an entry out leaves a null pointer behind, which the erase sweeps up. The entries
    // themselves are deleted when this list ends with the function, and by then the registry has
    // no gaps.
    Owned<T> destroyed;
    for (std::unique_ptr<T>& entry : registry)
        if (!entry->isAlive())
            destroyed.push_back(std::move(entry));
    std::erase(registry, nullptr);
}

} // namespace

Scene::GameSceneManagerScene(GameSceneManager& manager, int id, platform::Group& holdingGroup, Vec2 cameraSize)
    : _mManager(manager), _mSceneId(id), _mHoldingGroup(holdingGroup), _mCamera{.size = cameraSize} {
    // The layers start in the holding group, so a new scene stays out of sight until the renderer
    // moves them to the stage.
    for (const SceneLayer layer : SCENE_LAYERS)
        _mLayers[layer] = &holdingGroup.add<platform::Group>();
}

// The entries are freed here and not left to the members' own destruction, as their callbacks may
// still call on the scene and need its layers and registries in place.
Scene::~GameSceneManagerScene() {
    clearScene();
    freeRemoved();
    for (const auto& [layer, group] : _mLayers)
        group->remove();
}

std::optional<std::vector<platform::Group*>> Scene::getExtraLayersAppendedBefore(SceneLayer layer) const {
    // An empty list stands for a layer in the range, and no value for one outside it.
    if (layer < SCENE_BACKGROUND_LAYER || layer > SCENE_FORGROUND_STATIC)
        return std::nullopt;
    return std::vector<platform::Group*>{};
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
    // The first manager that a layer gets is the one it keeps; a further one is ignored without an
    // error, as is an unknown name.
    if (!tiles || layer == SCENE_UI_LAYER || getLayerTileManager(layer))
        return;
    // With its root inside the layer, the manager's content travels along when moveLayersTo moves
    // the scene.
    getLayer(layer).insert(tiles->getRootLayer());
    scroller->setTileManagerLayer(name, layer);
    _mLayerTileManagers[layer] = tiles;
}

platform::Group& Scene::getCell(SceneLayer layer) const {
    const GameTileManager* tiles = getLayerTileManager(layer);
    // Cell (0, 0) is the only one in the bucket that attachScroller makes.
    platform::Group* cell = tiles ? tiles->getCell(0, 0) : nullptr;
    return cell ? *cell : getLayer(layer);
}

void Scene::addObject(std::unique_ptr<GameObject> object) {
    // The caller may already hold a pointer to this object, so it is kept and not deleted. It is
    // neither updated nor found by name, and its pictures stay where they were. clearScene
    // destroys it with the rest.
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
    // Searching for an empty text succeeds in any name, so without the check it would return every
    // living object.
    for (const auto& object : _mGameObjectRegistry)
        if (object->isAlive() && !text.empty() && object->getName().find(text) != std::string::npos)
            found.push_back(object.get());
    return found;
}

void Scene::removeFromScene(const GameObject& object) {
    // The match is by name: the living object registered under it is destroyed, which need not be
    // the very one passed in.
    if (GameObject* registered = getGameObjectByName(object.getName()))
        registered->destroy();
}

void Scene::removeInactiveObjects() {
    forEachAlive(_mGameObjectRegistry, [](GameObject& object) {
        if (object.getCurrentState() == INACTIVE_STATE)
            object.destroy();
    });
}

void Scene::update(double dt) {
    // Whether an object is alive is asked just before its turn, so one that is destroyed by
    // another's update gets none itself.
    forEachAlive(_mGameObjectRegistry, [dt](GameObject& object) {
        if (object.isActiveInScene())
            object.update(dt);
    });
}

UIElement& Scene::addToUI(std::unique_ptr<UIElement> element) {
    // When a living element has the name already, that one is shown and returned, and the new one
    // is deleted on return. Callers should go on with the returned reference.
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
    // The element stays registered and only its picture moves to the hidden group, so addToUI can
    // bring it back.
    if (const UIElement* element = hasUIElement(name))
        _mHoldingGroup.insert(element->getDisplayObject());
}

void Scene::setEnableUI(bool enabled) {
    forEachAlive(_mUIElementRegistry, [enabled](UIElement& element) { element.setEnabled(enabled); });
}

// Objects are destroyed before the layers are emptied, while their pictures are still in place. A
// layer with a tile manager is cleared through it, because removing the layer's children would
// take away the manager's root as well. The UI layer is left to its elements. The entries stay in
// memory until freeRemoved.
void Scene::clearScene() {
    destroyAll(_mGameObjectRegistry);
    destroyAll(_mUnregisteredObjects);
    for (const auto& [layer, group] : _mLayers) {
        if (GameTileManager* tiles = getLayerTileManager(layer))
            tiles->clear();
        else if (layer != SCENE_UI_LAYER)
            group->removeChildren();
    }
    destroyAll(_mUIElementRegistry);
}

void Scene::freeRemoved() {
    freeDestroyed(_mGameObjectRegistry);
    freeDestroyed(_mUnregisteredObjects);
    freeDestroyed(_mUIElementRegistry);
}

// Switches the layers only, so an object that was hidden by itself is still hidden when the scene
// is shown again.
void Scene::setVisible(bool visible) {
    for (const auto& [layer, group] : _mLayers)
        group->setVisible(visible);
}

} // namespace vandrel
