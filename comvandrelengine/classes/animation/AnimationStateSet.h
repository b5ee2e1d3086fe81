// All the animation states of one actor, in the order in which their names first came. Once optimised it owns one
// sprite for each image sheet among them.
#pragma once

#include "comvandrelengine/classes/animation/AnimationState.h"
#include "platform/Console.h"

#include <list>
#include <vector>

namespace vandrel {

class AnimationStateSet : public Subclass<AnimationStateSet> {
public:
    static constexpr std::string_view ClassName = "AnimationStateSet";

    explicit AnimationStateSet(std::vector<AnimationState> states);
    AnimationStateSet(AnimationStateSet&&) = default;
    ~AnimationStateSet() override { destroy(); }

    /// A state whose name is taken replaces the earlier one in its place.
    void addAnimation(AnimationState state);
    AnimationState* hasAnimation(std::string_view name);
    AnimationState* getAnimation(std::string_view name) { return hasAnimation(name); }
    /// The set no longer knows the state, but it lives on with the set, so an actor that shows it keeps it.
    void removeAnimation(std::string_view name);
    std::list<AnimationState>& getAnimationList() { return _mAnimationStateCollection; }
    std::size_t numOfAnimationStates() const { return _mAnimationStateCollection.size(); }
    /// One name to a line.
    void printAnimations(platform::Console& console) const;

    /// Makes the shared sprites, hidden, in `parent`.
    void optimizeAnimations(platform::Group& parent);
    /// In the order in which their sheets first occur in the set.
    std::vector<platform::Sprite*> getSharedSprites() const;

    void flipSprite();
    /// Makes every shared sprite opaque and visible.
    void showSprite();
    /// Makes every shared sprite transparent and invisible.
    void hideSprite();
    /// Pauses every sprite where it is.
    void stopAllAnimation();
    /// Playback speed of every sprite; 1 is the speed of the sequences.
    void setTimeScale(double factor);
    /// Removes the sprites and empties the set.
    void destroy();

private:
    void removeSprites();
    std::list<AnimationState>::iterator find(std::string_view name);

    std::list<AnimationState> _mAnimationStateCollection;
    std::list<AnimationState> _mRemovedStates;
    std::vector<platform::Handle<platform::Sprite>> _mSharedSpritesTable;
};

} // namespace vandrel
