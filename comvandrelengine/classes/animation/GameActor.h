// A game object that shows one state of its animation set at a time. Its display object is whichever shared sprite
// is on show, and its body is carried by an unseen rectangle. Nothing is drawn until an animation is first set.
#pragma once

#include "comvandrelengine/classes/animation/AnimationStateSet.h"
#include "comvandrelengine/classes/scene/GameObject.h"

namespace vandrel {

class Skeleton2D;

enum Controller { CONTROLLER_PLAYER = 1, CONTROLLER_SYSTEM = 2 };

class GameActor : public Subclass<GameActor, GameObject> {
public:
    static constexpr std::string_view ClassName = "GameActor";
    static constexpr Vec2 DEFAULT_BOUNDS{300, 300};

    /// Its sprites and its rectangle are made in `parent`. The set's first state is the active one.
    GameActor(platform::Group& parent, PhysicsSystem& physics, std::string name, AnimationStateSet animations,
              Vec2 bounds = DEFAULT_BOUNDS);

    void destroy() override;
    std::vector<platform::DisplayObject*> getDisplayObjects() const override;
    void setPosition(Vec2 position) override;

    AnimationStateSet& getAnimationStateSet() { return _mAnimationStateSet; }
    AnimationState& getActiveAnimation() const;
    bool isShowing(std::string_view animation) const { return getActiveAnimation().getName() == animation; }

    /// Shows the state's sprite where the last one stood, in front of everything in its group, and stops the other
    /// states: a sprite that several share is left paused. Null, changing nothing, for a name that the set lacks.
    AnimationState* setActiveAnimation(std::string_view name);
    void playAnimation() { getActiveAnimation().playAnimation(); }
    /// Sets the animation and plays it.
    void playAnimation(std::string_view name);
    void pauseAnimation() { getActiveAnimation().pauseAnimation(); }
    void setFrame(int frame) { getActiveAnimation().setFrame(frame); }
    /// Of the sequence that the active state's sprite has selected.
    int getNumberOfFrame() const { return getActiveAnimation().getFrameCount(); }
    /// The size of the rectangle that carries the body.
    Vec2 getCollisionSpaceBounds() const { return _mCollisionRegionsSpaceBounds; }

    Controller getController() const { return _mController; }
    void setController(Controller controller) { _mController = controller; }

    Skeleton2D* getSkeleton() const { return _mSkeleton.get(); }

protected:
    /// While the actor has a body, its sprite follows that.
    void classUpdate(double dt) override;
    void mirror() override { _mAnimationStateSet.flipSprite(); }

private:
    friend class Skeleton2D;

    void requireAnimations() const;

    AnimationStateSet _mAnimationStateSet;
    AnimationState* _mActiveAnimation;
    Vec2 _mCollisionRegionsSpaceBounds;
    Controller _mController = CONTROLLER_PLAYER;
    platform::Handle<Skeleton2D> _mSkeleton;
};

} // namespace vandrel
