#include "comvandrelengine/classes/animation/AnimationStateSet.h"

#include <algorithm>

namespace vandrel {

AnimationStateSet::AnimationStateSet(std::vector<AnimationState> states) {
    for (AnimationState& state : states)
        addAnimation(std::move(state));
}

void AnimationStateSet::addAnimation(AnimationState state) {
    if (AnimationState* earlier = hasAnimation(state.getName()))
        *earlier = std::move(state);
    else
        _mAnimationStateCollection.push_back(std::move(state));
}

AnimationState* AnimationStateSet::hasAnimation(std::string_view name) {
    const auto found = find(name);
    return found == _mAnimationStateCollection.end() ? nullptr : &*found;
}

void AnimationStateSet::removeAnimation(std::string_view name) {
    const auto found = find(name);
    if (found != _mAnimationStateCollection.end())
        _mRemovedStates.splice(_mRemovedStates.end(), _mAnimationStateCollection, found);
}

void AnimationStateSet::printAnimations(platform::Console& console) const {
    for (const AnimationState& state : _mAnimationStateCollection)
        console.print(state.getName());
}

void AnimationStateSet::optimizeAnimations(platform::Group& parent) {
    removeSprites();
    for (const AnimationState& first : _mAnimationStateCollection) {
        if (first.getSprite())
            continue;

        std::vector<AnimationState*> sharers;
        std::vector<platform::SpriteSequence> sequences;
        for (AnimationState& state : _mAnimationStateCollection) {
            if (state.getImageSheet() != first.getImageSheet())
                continue;
            sharers.push_back(&state);
            sequences.push_back(state.getAnimationSequenceData());
        }

        auto& sprite = parent.add<platform::Sprite>(first.getImageSheet(), std::move(sequences));
        sprite.setVisible(false);
        _mSharedSpritesTable.emplace_back(sprite);
        for (AnimationState* state : sharers)
            state->_setSprite(sprite);
    }
}

std::vector<platform::Sprite*> AnimationStateSet::getSharedSprites() const {
    std::vector<platform::Sprite*> sprites;
    for (const auto& sprite : _mSharedSpritesTable)
        if (sprite)
            sprites.push_back(sprite.get());
    return sprites;
}

void AnimationStateSet::flipSprite() {
    for (platform::Sprite* sprite : getSharedSprites())
        sprite->scaleBy({-1, 1});
}

void AnimationStateSet::showSprite() {
    for (AnimationState& state : _mAnimationStateCollection)
        state.showSprite();
}

void AnimationStateSet::hideSprite() {
    for (AnimationState& state : _mAnimationStateCollection)
        state.hideSprite();
}

void AnimationStateSet::stopAllAnimation() {
    for (AnimationState& state : _mAnimationStateCollection)
        state.pauseAnimation();
}

void AnimationStateSet::setTimeScale(double factor) {
    for (AnimationState& state : _mAnimationStateCollection)
        state.setTimeScale(factor);
}

void AnimationStateSet::destroy() {
    removeSprites();
    _mAnimationStateCollection.clear();
    _mRemovedStates.clear();
}

std::list<AnimationState>::iterator AnimationStateSet::find(std::string_view name) {
    return std::ranges::find(_mAnimationStateCollection, name, &AnimationState::getName);
}

void AnimationStateSet::removeSprites() {
    for (const AnimationState& state : _mAnimationStateCollection)
        if (platform::Sprite* sprite = state.getSprite())
            sprite->remove();
    for (platform::Sprite* sprite : getSharedSprites())
        sprite->remove();
    _mSharedSpritesTable.clear();
}

} // namespace vandrel
