#include "comvandrelengine/classes/animation/GameActor.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "platform/Image.h"

namespace vandrel {
namespace {

platform::Sprite& makeSprites(AnimationStateSet& animations, platform::Group& parent) {
    if (animations.numOfAnimationStates() == 0)
        throw EngineError("GameActorNewInstanceException: parameter for animationStateSet is not a proper "
                          "AnimationStateSet object");
    animations.optimizeAnimations(parent);
    return *animations.getAnimationList().front().getSprite();
}

} // namespace

GameActor::GameActor(platform::Group& parent, PhysicsSystem& physics, std::string name, AnimationStateSet animations,
                     Vec2 bounds)
    : Subclass(physics, std::move(name), makeSprites(animations, parent)), _mAnimationStateSet(std::move(animations)),
      _mActiveAnimation(&_mAnimationStateSet.getAnimationList().front()), _mCollisionRegionsSpaceBounds(bounds) {
    replaceCarrier(parent.add<platform::Rectangle>(bounds).setAlpha(0));
}

void GameActor::destroy() {
    GameObject::destroy();
    _mActiveAnimation = nullptr;
    _mAnimationStateSet.destroy();
}

std::vector<platform::DisplayObject*> GameActor::getDisplayObjects() const {
    std::vector<platform::DisplayObject*> shown{&getOwnerDisplayObject()};
    for (platform::Sprite* sprite : _mAnimationStateSet.getSharedSprites())
        shown.push_back(sprite);
    return shown;
}

void GameActor::setPosition(Vec2 position) {
    getDisplayObject().setPosition(position);
    getOwnerDisplayObject().setPosition(position);
}

AnimationState& GameActor::getActiveAnimation() const {
    requireAnimations();
    return *_mActiveAnimation;
}

AnimationState* GameActor::setActiveAnimation(std::string_view name) {
    requireAnimations();
    AnimationState* next = _mAnimationStateSet.hasAnimation(name);
    if (!next || !next->getSprite())
        return nullptr;

    const Vec2 position = getPosition();
    platform::Group& group = *getDisplayObject().parent();
    platform::Sprite& sprite = *next->getSprite();
    _mActiveAnimation = next;
    replaceDisplayObject(sprite);
    group.insert(sprite);
    group.insert(getOwnerDisplayObject());
    for (AnimationState& state : _mAnimationStateSet.getAnimationList())
        if (&state != next)
            state.disable();
    sprite.setVisible(true).setPosition(position);
    return next;
}

void GameActor::playAnimation(std::string_view name) {
    setActiveAnimation(name);
    playAnimation();
}

void GameActor::classUpdate(double) {
    if (isRegisteredForCollision())
        getDisplayObject().setPosition(getOwnerDisplayObject().position());
}

void GameActor::requireAnimations() const {
    if (_mAnimationStateSet.numOfAnimationStates() == 0)
        throw EngineError("FATAL NO ANIMATION SET AVAILABLE FOR " + getName());
}

} // namespace vandrel
