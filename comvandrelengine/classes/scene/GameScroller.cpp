/*
 * Registers tile managers by name and scrolls a scene's lower three layers through them. Movement
 * takes two steps: `moveLayersWithCamera` only stores a direction and a speed in each tile
 * manager, and `updateMap` then moves the cells by them, frame after frame. The scroller owns the
 * tile managers, while the scene answers which one serves a layer.
 */
#include "comvandrelengine/classes/scene/GameScroller.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/physics/PhysicsSystem.h"
#include "comvandrelengine/classes/scene/GameSceneManagerScene.h"

#include <algorithm>

namespace vandrel {

GameTileManager& GameScroller::addTileManager(std::unique_ptr<GameTileManager> tileManager, SceneLayer layer) {
    // The null test must come first, because the name is read through the pointer.
    if (!tileManager || hasTileManager(tileManager->getName()))
        throw EngineError("GameScrollerAddTileManagerException: Unable to add to scroller. parameter invalid or a "
                          "TileManager with name already exists");
    if (layer == SCENE_UI_LAYER)
        throw EngineError("GameScrollerSceneLayerConstantInvalid: sceneLayer parameter is not a valid constant");
    // The reference is taken before the pointer moves into the map. The object itself stays where
    // it is, so the reference and the name read through it remain valid.
    GameTileManager& added = *tileManager;
    _mTileManagerRegistry.emplace(added.getName(), Entry{layer, std::move(tileManager)});
    return added;
}

GameTileManager* GameScroller::hasTileManager(std::string_view name) const {
    const auto found = _mTileManagerRegistry.find(name);
    return found == _mTileManagerRegistry.end() ? nullptr : found->second.tmgr.get();
}

void GameScroller::setTileManagerLayer(std::string_view name, SceneLayer layer) {
    const auto found = _mTileManagerRegistry.find(name);
    // An unknown name or the UI layer is passed over silently here, whereas `addTileManager`
    // throws.
    if (found != _mTileManagerRegistry.end() && layer != SCENE_UI_LAYER)
        found->second.layer = layer;
}

void GameScroller::moveLayersWithCamera(Scene& scene, Vec2 direction, double speed) {
    for (const SceneLayer layer : SCROLLING_LAYERS)
        if (GameTileManager* tiles = scene.getLayerTileManager(layer))
            tiles->setDirectionAndSpeed(direction, speed * parallaxOf(layer));
}

void GameScroller::updateMap(Scene& scene) {
    for (const SceneLayer layer : SCROLLING_LAYERS)
        if (const GameTileManager* tiles = scene.getLayerTileManager(layer))
            advance(tiles->getName(), tiles->getDirection());
    if (const GameTileManager* foreground = scene.getLayerTileManager(SCENE_FORGROUND_LAYER))
        _mPhysics.scrollObjects(foreground->getStep());
}

std::vector<platform::Group*> GameScroller::advance(std::string_view name, Vec2 origin) {
    GameTileManager* tiles = hasTileManager(name);
    if (!tiles)
        return {};
    return tiles->_clipArea({origin.x, origin.y, origin.x + _mClipSize.x, origin.y + _mClipSize.y});
}

ShakeFunction GameScroller::cameraShake(double amplitude, double frequency, double duration) {
    // The empty function must be tested before it is called, since calling it throws. This also
    // keeps a duration of 0 out of the division below.
    if (amplitude <= 0 || frequency <= 0 || duration <= 0)
        return {};
    const double decayRate = amplitude / duration;
    const double angularFactor = 2 * std::numbers::pi * frequency * duration;
    // The elapsed time lives inside the function, so a copy of it carries on by itself. With
    // amplitude 10, frequency 3 and duration 2, the decay rate is 5; after 1 unit of time the
    // swing is cos(12 pi) * 5 = 5, and the offset is (-5, 5).
    return [=, elapsed = 0.0](double dt) mutable {
        elapsed += dt;
        const double swing = std::cos(angularFactor * elapsed) * std::max(amplitude - decayRate * elapsed, 0.0);
        return Vec2{-swing, swing};
    };
}

} // namespace vandrel
