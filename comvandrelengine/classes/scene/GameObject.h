// A named thing in a scene: a display object with a facing, an active state and an update of its own. It is its own
// collision object. The scene owns it; anything that may outlive it holds a Handle.
#pragma once

#include "comvandrelengine/classes/physics/CollisionObject.h"

namespace vandrel {

class GameSceneManager;

enum ObjectState { INACTIVE_STATE = 0, ACTIVE_STATE = 1 };
enum FacingDirection { FACING_DIRECTION_LEFT = -1, FACING_DIRECTION_RIGHT = 1 };

constexpr FacingDirection opposite(FacingDirection facing) {
    return facing == FACING_DIRECTION_LEFT ? FACING_DIRECTION_RIGHT : FACING_DIRECTION_LEFT;
}

class GameObject : public Subclass<GameObject, CollisionObject> {
public:
    static constexpr std::string_view ClassName = "GameObject";
    enum Placement { BOTTOM = 0, TOP = 1, CENTER = 2 };

    GameObject(PhysicsSystem& physics, std::string name, platform::DisplayObject& displayObject,
               CollisionSettings settings = {});

    const std::string& getName() const { return _mName; }
    platform::DisplayObject& getDisplayObject() const { return *_mDisplayObject; }
    CollisionObject& getCollisionObject() { return *this; }
    /// Everything that it puts on screen, bottom first.
    virtual std::vector<platform::DisplayObject*> getDisplayObjects() const { return {&getDisplayObject()}; }

    /// An inactive object is destroyed at the scene's next object step.
    ObjectState getCurrentState() const { return _mCurrentState; }
    void setCurrentState(ObjectState state) { _mCurrentState = state; }
    /// While false the object stays as it is, and gets no update.
    bool isActiveInScene() const { return _mActiveInScene; }
    void setActiveInScene(bool active) { _mActiveInScene = active; }

    Vec2 getPosition() const override { return _mDisplayObject->position(); }
    /// A registered dynamic object cannot be placed.
    void setPosition(Vec2 position) override;
    /// A registered kinematic object takes the step as its velocity, and a dynamic one as a force.
    void translate(Vec2 step) override;
    /// Carries the position round `center`.
    void rotate(double degrees, Vec2 center);
    void rotateDisplayObject(double degrees);

    Vec2 getPivot() const { return _mDisplayObject->anchor(); }
    /// A value outside 0 to 1 becomes 0.5.
    void setPivot(Vec2 pivot) override;
    /// Multiplies the present scale.
    void scale(Vec2 factors) { _mDisplayObject->scaleBy(factors); }

    FacingDirection getFacingDirection() const { return _mCurrentFacingDirection; }
    void setFacingDirection(FacingDirection facing);
    /// A step of `distance` in the direction that it faces.
    Vec2 forward(double distance) const { return {static_cast<double>(_mCurrentFacingDirection) * distance, 0}; }

    void show() { _mDisplayObject->setVisible(true); }
    void hide() { _mDisplayObject->setVisible(false); }
    void bringToFront() { _mDisplayObject->toFront(); }
    void setToBack() { _mDisplayObject->toBack(); }
    /// Moves what it shows into the active scene's foreground layer.
    void forceToForeground(GameSceneManager& scenes);

    /// Notes an object that goes with this one; an object does not follow itself.
    void addFollowObject(GameObject& object);
    /// Those that still exist, in the order in which they were added.
    std::vector<GameObject*> getFollowObjects() const;

    /// Supplies this one object's update, in place of its class's. A plain game object must have one.
    void setUpdate(Overridable<double>::Function update) { _mUpdate.set(std::move(update)); }
    void update(double dt);
    /// A direct call. The physics layer hands its records to the collision object, whose own error it raises.
    void onCollision(const CollisionRecord& record);

protected:
    virtual void classUpdate(double dt);
    virtual void mirror() { scale({-1, 1}); }
    void replaceDisplayObject(platform::DisplayObject& displayObject) { _mDisplayObject = displayObject; }

private:
    std::string _mName;
    platform::Handle<platform::DisplayObject> _mDisplayObject;
    ObjectState _mCurrentState = ACTIVE_STATE;
    bool _mActiveInScene = true;
    FacingDirection _mCurrentFacingDirection = FACING_DIRECTION_RIGHT;
    Overridable<double> _mUpdate;
    std::vector<platform::Handle<GameObject>> _mFollowObjectCollection;
};

} // namespace vandrel
