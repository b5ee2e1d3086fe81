// The physics-facing half of anything that can collide: its regions, its filter, the display object that carries
// its body, and its collision handlers. Regions and filter are read once, at registration; the body's settings act
// only while it is registered.
#pragma once

#include "comvandrelengine/classes/core/GameFrameworkObject.h"
#include "comvandrelengine/classes/core/Overridable.h"
#include "comvandrelengine/classes/physics/CollisionRecord.h"

namespace vandrel {

class PhysicsSystem;

using SimulationType = platform::BodyType;
inline constexpr SimulationType STATIC_OBJECT = SimulationType::Static;
inline constexpr SimulationType KINEMATIC_OBJECT = SimulationType::Kinematic;
inline constexpr SimulationType DYNAMIC_OBJECT = SimulationType::Dynamic;

/// A value outside its range becomes the default.
struct CollisionSettings {
    SimulationType simulationType = DYNAMIC_OBJECT;
    int categoryBit = 1;       ///< 1 to 32768.
    int collisionBit = 0xFFFF; ///< The mask, 0 to 65535.
};

class CollisionObject : public Subclass<CollisionObject>, public platform::Trackable {
public:
    static constexpr std::string_view ClassName = "CollisionObject";

    /// It owns `carrier` from now on: the display object goes when this does.
    CollisionObject(PhysicsSystem& physics, platform::DisplayObject& carrier, CollisionSettings settings = {});
    ~CollisionObject() override;

    /// Unregisters the object, removes what it shows and empties every handle to it.
    virtual void destroy();

    /// False when it has a region of that name already.
    bool addCollisionRegion(CollisionRegion region);
    CollisionRegionPtr hasRegion(std::string_view name) const;
    /// A region's id is its place in the list, from 1; it has none before registration.
    CollisionRegionPtr getCollisionRegionWithId(int id) const;

    platform::DisplayObject& getOwnerDisplayObject() const { return *_mCarrier; }
    virtual Vec2 getPosition() const { return _mCarrier->position(); }
    virtual void setPosition(Vec2 position) { _mCarrier->setPosition(position); }
    /// A dynamic object is not moved.
    virtual void translate(Vec2 step);
    /// A bare collision object has no anchor to set, and is placed at the point instead.
    virtual void setPivot(Vec2 pivot) { _mCarrier->setPosition(pivot); }
    Vec2 getCenterOfMass() const { return {}; }

    int getCategoryBit() const { return _mSettings.categoryBit; }
    void setCategoryBit(int bit) { _mSettings.categoryBit = bit; }
    int getCollisionBit() const { return _mSettings.collisionBit; }
    void setCollisionBit(int mask) { _mSettings.collisionBit = mask; }
    SimulationType getSimulationType() const { return _mSettings.simulationType; }
    void setSimulationType(SimulationType type);

    bool registerForCollision() { return registerForCollision(false, false); }
    virtual bool registerForCollision(bool wantPost, bool wantPre);
    void unregisterForCollision();
    bool isRegisteredForCollision() const { return _mCollisionId.has_value(); }
    std::optional<int> getCollisionId() const { return _mCollisionId; }

    /// The contacts that have begun since the last dispatch.
    std::vector<CollisionContact> isColliding() const;
    /// The point of such a contact with `other`.
    std::optional<Vec2> isCollidingWith(const CollisionObject& other) const;
    /// False for anything but a collision object; only the simulation can tell for one, so asking is an error.
    bool canCollideWith(const GameFrameworkObject& other) const;

    void applyForce(Vec2 force);
    void applyForceFromWorldCoord(Vec2 force, Vec2 point);
    void applyImpulse(Vec2 impulse);
    void applyImpulseFromWorldCoord(Vec2 impulse, Vec2 point);
    void setLinearVelocity(Vec2 velocity);
    void applyLinearDamping(double damping);
    void setSensor(bool sensor);
    bool isSensor() const { return _mBody && _mBody->isSensor(); }
    void setMakeGravityHaveEffect(bool hasEffect);
    void setFixedRotation(bool fixed);
    void setActive(bool active);
    void setAwake(bool awake);
    bool isSleeping() const { return _mBody && !_mBody->isAwake(); }
    void setSleepingAllowed(bool allowed);

    /// The handlers that each object supplies for itself. Calling one that it has not supplied is an error.
    using RecordHandler = Overridable<const CollisionRecord&>;
    using EventHandler = Overridable<const platform::Contact&>;
    void setOnCollision(RecordHandler::Function handler) { _mOnCollision.set(std::move(handler)); }
    void setOnPreCollision(EventHandler::Function handler) { _mOnPreCollision.set(std::move(handler)); }
    void setOnPostCollision(EventHandler::Function handler) { _mOnPostCollision.set(std::move(handler)); }
    void onCollision(const CollisionRecord& record);
    void onPreCollision(const platform::Contact& event);
    void onPostCollision(const platform::Contact& event);

    std::string ownerName;

protected:
    PhysicsSystem& physics() const { return _mPhysics; }
    void replaceCarrier(platform::DisplayObject& carrier) { _mCarrier = carrier; }
    /// A static body is placed, a kinematic one takes the step as its velocity and a dynamic one as a force.
    void moveBody(Vec2 step);
    bool hasCollisionHandler() const { return static_cast<bool>(_mOnCollision); }

private:
    friend class PhysicsSystem;

    PhysicsSystem& _mPhysics;
    platform::Handle<platform::DisplayObject> _mCarrier;
    CollisionSettings _mSettings;
    std::vector<CollisionRegionPtr> _mCollisionRegions;
    std::optional<int> _mCollisionId;
    platform::Handle<platform::Body> _mBody;
    RecordHandler _mOnCollision;
    EventHandler _mOnPreCollision;
    EventHandler _mOnPostCollision;
};

} // namespace vandrel
