/*
 * Carries out one run of a super move. The base class keeps handles to what the run adds to the
 * scene, and notes in the performer's list, which outlives the run, whose falls are to be ended.
 * The quaking kind adds the shaking and the drain. On destruction the derived part restores the
 * stage first, and the base then removes objects and effects.
 */
#include "code/fighters/kit/SuperMove.h"

#include "code/fighters/FighterCreator.h"

namespace zorvane {

using namespace vandrel;
using platform::Sprite;

namespace {

constexpr double QUAKE_FREQUENCY = 20;

} // namespace

RestingLayers restingLayersOf(const Scene& scene) {
    RestingLayers layers;
    for (const SceneLayer layer : SCROLLING_LAYERS)
        if (const GameTileManager* tiles = scene.getLayerTileManager(layer))
            layers.push_back({tiles->getRootLayer(), tiles->getRootLayer().position()});
    return layers;
}

// fighter() reads _mPerformer, so that member must stay declared before _mSprite.
SuperMove::SuperMove(const Performer& performer)
    : _mPerformer(performer), _mSprite(fighter().hasAnimationWithName(SUPER_MOVE)->getSprite()) {}

SuperMove::~SuperMove() {
    for (const auto& object : _mObjects)
        if (object)
            _mPerformer.scene.removeFromScene(*object);
    for (const auto& effect : _mEffects)
        if (effect)
            effect->remove();
    if (_mSprite)
        _mSprite->setTimeScale(1);
}

std::vector<FighterActor*> SuperMove::others() const {
    return _mPerformer.arena.othersOf(_mPerformer.fighter.get());
}

Sprite& SuperMove::addEffect(const FighterAnimation& effect) {
    const platform::ImageSheetPtr& sheet = fighter().hasAnimationWithName(SUPER_MOVE)->getImageSheet();
    // The reference is to the sprite and not to the handle in the vector, so it stays valid when
    // the vector grows.
    return *_mEffects.emplace_back(
        _mPerformer.scene.getCell(SCENE_FORGROUND_STATIC).add<Sprite>(sheet, effect.sequence));
}

GameObject& SuperMove::addWaitingObject(Sprite& effect) {
    GameObject& object = *_mObjects.emplace_back(
        _mPerformer.arena.engine.scenes.createGameObject(effect.sequence().name, effect, _mPerformer.scene.getId()));
    object.setActiveInScene(false);
    object.hide();
    return object;
}

void SuperMove::release(GameObject& object) {
    object.setActiveInScene(true);
    object.show();
}

void SuperMove::provokeOthers() {
    for (FighterActor* other : others())
        if (other->isActiveInScene())
            wakeLater(_mPerformer.arena.knockDowns.latestFallOf(*other));
}

void SuperMove::knockDown(FighterActor& victim) {
    wakeLater(_mPerformer.arena.knockDowns.knockDownForSuperMove(victim));
}

void SuperMove::knockDownIfUp(FighterActor& other) {
    if (other.isActiveInScene() && !other.isKnockedOut())
        knockDown(other);
}

void SuperMove::knockDownOthers() {
    for (FighterActor* other : others())
        knockDownIfUp(*other);
}

void SuperMove::wakeLater(const Fall& fall) {
    // One fall per fighter, the latest. If provokeOthers() has noted a fall and knockDown() then
    // fells the same fighter, the new fall takes the old one's place.
    std::erase_if(_mPerformer.toWake, [&](const Fall& earlier) { return earlier.fighter.get() == fall.fighter.get(); });
    _mPerformer.toWake.push_back(fall);
}

QuakingSuperMove::QuakingSuperMove(const Performer& performer, Quake quake)
    : SuperMove(performer), _mShakeFunc(GameScroller::cameraShake(quake.amplitude, QUAKE_FREQUENCY, quake.seconds)) {
    provokeOthers();
}

QuakingSuperMove::~QuakingSuperMove() {
    // The jolts add up in the layers, so the remembered position is set outright instead of being
    // worked back.
    for (const RestingLayer& layer : performer().layers)
        if (layer.root)
            layer.root->setPosition(layer.position);
    for (FighterActor* other : others())
        other->getDisplayObject().setY(STANDING_LINE);
}

void QuakingSuperMove::shakeAndDrain(double dt) {
    // Only the vertical part of the shake is used, and layers and fighters get the same jolt so
    // that they move together.
    const Vec2 jolt{0, _mShakeFunc(dt).y};
    for (const RestingLayer& layer : performer().layers)
        layer.root->translate(jolt);
    for (FighterActor* other : others()) {
        other->getDisplayObject().translate(jolt);
        // The amount is per call and ignores dt: 20 calls ask for 60.
        wound(*other, DRAIN);
    }
}

} // namespace zorvane
