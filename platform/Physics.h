// Rigid bodies tied to display objects in both directions: placing the object places its body, and a step moves the
// object with its body. Lengths are content units, counted like the object's position.
#pragma once

#include "platform/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class b2Body;

namespace platform {

class Physics;

enum class BodyType { Static, Kinematic, Dynamic };
enum class PhysicsDrawMode { Normal, Hybrid, Debug };

/// The display object's own rectangle, as its size and anchor give it. No shape follows the object's scale.
struct BoundsShape {};
struct CircleShape {
    double radius = 0;
};
struct PolygonShape {
    std::vector<Vec2> points;
};
using Shape = std::variant<BoundsShape, CircleShape, PolygonShape>;

/// A value that is not given is the simulation's default.
struct BodyElement {
    Shape shape;
    std::optional<double> density;
    std::optional<double> bounce;
    std::optional<double> friction;
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
};

enum class ContactPhase { Began, PreSolve, PostSolve };

/// Owned by the simulation. It goes when it is removed, when its display object is, and when the simulation stops.
class Body : public Trackable {
public:
    Body(Physics& physics, DisplayObject& object, b2Body& simulated);

    DisplayObject& displayObject() const;

    BodyType type() const;
    void setType(BodyType type);
    bool isSensor() const;
    void setSensor(bool sensor);
    void setGravityScale(double scale);
    void setFixedRotation(bool fixed);
    void setActive(bool active);
    bool isAwake() const;
    void setAwake(bool awake);
    void setSleepingAllowed(bool allowed);
    void setLinearDamping(double damping);

    /// Content units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// Forces and impulses count their lengths in content units too.
    void applyForce(Vec2 force, Vec2 point);
    void applyImpulse(Vec2 impulse, Vec2 point);

    /// Also report this body's contacts in `phase`, at every step for as long as they last.
    void listenFor(ContactPhase phase);

private:
    friend class DisplayObject;
    friend class Physics;

    /// The object has been placed by hand, which wakes and stops a dynamic body.
    void objectPlaced();
    void followObject();
    void moveObject();
    void remove();
    /// Throws for a body that has been removed.
    b2Body& simulated() const;

    Physics& _mPhysics;
    DisplayObject& _mObject;
    b2Body* _mSimulated;
    bool _mIsBehindObject = false;
    bool _mHearsPreSolve = false;
    bool _mHearsPostSolve = false;
};

struct Contact {
    ContactPhase phase = ContactPhase::Began;
    Body* bodyA = nullptr; ///< Before and after solving, the body that listens.
    Body* bodyB = nullptr;
    int elementA = 1; ///< Places in the lists that the bodies were made from, from 1.
    int elementB = 1;
    Vec2 point; ///< Averaged over the contact's points; a sensor's contact has one too.
    bool isTouching = false;
    double friction = 0;
    double force = 0; ///< Known only after solving.
};

class Physics {
public:
    Physics();
    ~Physics();

    /// Makes a world if there is none, and lets it run.
    void start();
    /// Keeps the world but does not step it.
    void pause();
    /// Ends the world with all its bodies. Gravity and draw mode are kept for the next.
    void stop();
    bool isRunning() const;

    /// Metres a second squared.
    void setGravity(Vec2 gravity);
    void setDrawMode(PhysicsDrawMode mode);
    PhysicsDrawMode drawMode() const;

    /// With no elements the body is the object's rectangle. Null when there is no world, when the object has a
    /// body already and when a shape is degenerate.
    Body* addBody(DisplayObject& object, BodyType type, const std::vector<BodyElement>& elements);
    void removeBody(Body& body);
    std::size_t bodyCount() const;

    /// Contacts are reported after the step, so the listener may change the world. Both bodies are alive.
    void setContactListener(std::function<void(const Contact&)> listener);

    /// Simulates one tick, if the world runs.
    void step();
    /// Frees the bodies that have been removed.
    void freeRemoved();
    void drawOutlines(Canvas& canvas) const;

private:
    class World;

    void reportContacts();

    std::unique_ptr<World> _mWorld;
    std::vector<std::unique_ptr<Body>> _mBodies;
    std::vector<std::unique_ptr<Body>> _mRemoved;
    Listener<void(const Contact&)> _mContactListener;
    Vec2 _mGravity{0, 9.8};
    PhysicsDrawMode _mDrawMode = PhysicsDrawMode::Normal;
    bool _mIsRunning = false;
};

} // namespace platform
