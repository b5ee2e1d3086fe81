/*
 * Ties display objects to Box2D bodies. In a step, objects that were placed by hand first pull
 * their bodies along, then the world advances, the bodies move their objects, and the contacts
 * gathered on the way go to the listener. Objects work in content units and degrees, Box2D in
 * metres and radians, and the values are converted where the two meet. Bodies can be added between
 * start and stop. Removing one destroys its Box2D half at once, while the Body itself waits for
 * freeRemoved, so that pointers in gathered contacts still lead somewhere.
 */
#include "platform/Physics.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// A length of 60 units is 2 metres to Box2D.
constexpr double UNITS_PER_METRE = 30;
constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;
// Passes of the contact solver in one step: more of them make stacks firmer and cost more time.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// In content units. Box2D asserts on shapes that are thinner still.
constexpr double THINNEST_SHAPE = 0.25;

constexpr double DEFAULT_DENSITY = 1;
constexpr double DEFAULT_BOUNCE = 0.2;
constexpr double DEFAULT_FRICTION = 0.3;

// One corner for every 15 degrees.
constexpr int CIRCLE_SIDES = 24;
constexpr double OUTLINE_WIDTH = 2;
constexpr Color DYNAMIC_OUTLINE{1, 0.5, 0.2};
constexpr Color FIXED_OUTLINE{0.3, 1, 0.4};

// Narrows to single precision, so a position that goes to Box2D and back may differ slightly from
// where it began.
b2Vec2 toMetres(Vec2 v) {
    return {static_cast<float>(v.x / UNITS_PER_METRE), static_cast<float>(v.y / UNITS_PER_METRE)};
}

Vec2 toUnits(b2Vec2 v) {
    return Vec2{v.x, v.y} * UNITS_PER_METRE;
}

float toRadians(double degrees) {
    return static_cast<float>(degrees / DEGREES_PER_RADIAN);
}

b2BodyType toBox2d(BodyType type) {
    return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// Whether three of the points make a triangle that is nowhere too thin.
bool enclosesAnArea(const std::vector<Vec2>& points) {
    const auto length = [](Vec2 v) { return std::hypot(v.x, v.y); };
    for (const Vec2 a : points)
        for (const Vec2 b : points)
            for (const Vec2 c : points) {
                // Twice the area divided by the longest side is the triangle's smallest height.
                // For (0,0), (10,0), (0,0.2) that is 2 against 0.25 * 10.002, about 2.5, so it is
                // too thin. The area is negative for one winding, but the loops try both.
                const double twiceArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                if (twiceArea > THINNEST_SHAPE * std::max({length(b - a), length(c - b), length(a - c)}))
                    return true;
            }
    return false;
}

std::unique_ptr<b2Shape> makePolygon(const std::vector<Vec2>& points) {
    const auto isFinite = [](Vec2 point) { return toMetres(point).IsValid(); };
    // The count is tested first because `corners` has room for no more. Points are tested after
    // conversion, which also catches those too large for a float. An empty list encloses nothing
    // and so gives null as well.
    if (points.size() > b2_maxPolygonVertices || !std::ranges::all_of(points, isFinite) || !enclosesAnArea(points))
        return nullptr;
    b2Vec2 corners[b2_maxPolygonVertices];
    std::ranges::transform(points, corners, toMetres);
    auto polygon = std::make_unique<b2PolygonShape>();
    // Box2D takes the convex hull, so the order of the points does not matter and a dent is filled
    // in.
    polygon->Set(corners, static_cast<int>(points.size()));
    return polygon;
}

/// Null for a degenerate shape.
std::unique_ptr<b2Shape> makeShape(const Shape& shape, const DisplayObject& object) {
    if (const auto* polygon = std::get_if<PolygonShape>(&shape))
        return makePolygon(polygon->points);
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        if (!std::isfinite(circle->radius) || circle->radius < THINNEST_SHAPE)
            return nullptr;
        auto made = std::make_unique<b2CircleShape>();
        made->m_radius = static_cast<float>(circle->radius / UNITS_PER_METRE);
        return made;
    }
    // With neither a polygon nor a circle given, the object's own bounds serve as a box, as they
    // are at this moment; a later change of size does not reach the body.
    const Bounds box = object.ownBounds();
    return makePolygon({{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}});
}

void addFixture(b2Body& body, const b2Shape& shape, const BodyElement& element, std::size_t number) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // Negative settings count as 0, here and in the two lines below.
    fixture.density = static_cast<float>(std::max(element.density.value_or(DEFAULT_DENSITY), 0.0));
    fixture.restitution = static_cast<float>(std::max(element.bounce.value_or(DEFAULT_BOUNCE), 0.0));
    fixture.friction = static_cast<float>(std::max(element.friction.value_or(DEFAULT_FRICTION), 0.0));
    fixture.filter.categoryBits = element.categoryBits;
    fixture.filter.maskBits = element.maskBits;
    // Comes back as elementA or elementB in a Contact. It counts from 1.
    fixture.userData.pointer = number;
    body.CreateFixture(&fixture);
}

Vec2 pointOf(b2Contact& contact) {
    if (const int count = contact.GetManifold()->pointCount; count > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // With one point this is the point itself, with two the middle between them.
        return (toUnits(manifold.points[0]) + toUnits(manifold.points[count - 1])) * 0.5;
    }
    // A sensor's contact has no points, so the middle of the overlap stands in.
    const auto boxOf = [](const b2Fixture* fixture) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        return box;
    };
    const b2AABB a = boxOf(contact.GetFixtureA());
    const b2AABB b = boxOf(contact.GetFixtureB());
    // The overlap runs from the greater lower bound to the lesser upper one: 0 to 4 and 3 to 9
    // share 3 to 4, with the middle at 3.5.
    return toUnits(b2Max(a.lowerBound, b.lowerBound) + b2Min(a.upperBound, b.upperBound)) * 0.5;
}

Contact describe(b2Contact& contact, ContactPhase phase) {
    const auto bodyOf = [](b2Fixture* fixture) {
        // The address that the Body constructor stored in the simulated body.
        return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
    };
    return {.phase = phase,
            .bodyA = bodyOf(contact.GetFixtureA()),
            .bodyB = bodyOf(contact.GetFixtureB()),
            .elementA = static_cast<int>(contact.GetFixtureA()->GetUserData().pointer),
            .elementB = static_cast<int>(contact.GetFixtureB()->GetUserData().pointer),
            .point = pointOf(contact),
            .isTouching = contact.IsTouching(),
            .friction = contact.GetFriction()};
}

/// In the body's own coordinates.
std::vector<Vec2> outlineOf(const b2Shape& shape) {
    std::vector<Vec2> points;
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        std::transform(polygon.m_vertices, polygon.m_vertices + polygon.m_count, std::back_inserter(points), toUnits);
    } else {
        for (int side = 0; side < CIRCLE_SIDES; ++side)
            points.push_back(
                Transform::placing({}, {1, 1}, 360.0 * side / CIRCLE_SIDES).apply(toUnits({shape.m_radius, 0})));
    }
    return points;
}

void drawLine(Canvas& canvas, Vec2 from, Vec2 to, Color color) {
    const Vec2 step = to - from;
    // The line is a thin rectangle turned about its start: from (0,0) to (0,10) it is 10 long and
    // turned by 90 degrees.
    const Transform along = Transform::placing(from, {1, 1}, std::atan2(step.y, step.x) * DEGREES_PER_RADIAN);
    canvas.drawRectangle({std::hypot(step.x, step.y), OUTLINE_WIDTH}, {along, color});
}

} // namespace

/// Box2D's world, and the contacts that it has met during a step.
class Physics::World final : public b2ContactListener {
public:
    World() {
        simulation.SetContactListener(this);
        // Its sub-steps would end the contacts of bodies that are held overlapping by hand, to begin again each tick.
        simulation.SetContinuousPhysics(false);
    }

    b2World simulation{b2Vec2_zero};
    std::vector<Contact> contacts;

private:
    // Noted whether or not a body asked for it, unlike the two solver phases, which go through
    // noteForListeners.
    void BeginContact(b2Contact* contact) override { contacts.push_back(describe(*contact, ContactPhase::Began)); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        noteForListeners(describe(*contact, ContactPhase::PreSolve), &Body::_mHearsPreSolve);
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        Contact solved = describe(*contact, ContactPhase::PostSolve);
        for (int point = 0; point < impulse->count; ++point)
            solved.force += impulse->normalImpulses[point] * UNITS_PER_METRE * TICKS_PER_SECOND;
        noteForListeners(solved, &Body::_mHearsPostSolve);
    }

    // Makes one entry for each of the two bodies that listens, with that body as bodyA. The
    // contact is taken by value because the sides are swapped for the second look.
    void noteForListeners(Contact contact, bool Body::*hears) {
        if (contact.bodyA->*hears)
            contacts.push_back(contact);
        std::swap(contact.bodyA, contact.bodyB);
        std::swap(contact.elementA, contact.elementB);
        if (contact.bodyA->*hears)
            contacts.push_back(contact);
    }
};

Body::Body(Physics& physics, DisplayObject& object, b2Body& simulated)
    : _mPhysics(physics), _mObject(object), _mSimulated(&simulated) {
    // Box2D keeps this address, so a Body must stay where it was made; the list holds it by
    // pointer for that reason.
    simulated.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

b2Body& Body::simulated() const {
    // removeBody clears the pointer, so a late call through a kept Body ends here instead of in
    // freed Box2D memory.
    if (!_mSimulated)
        throw std::logic_error("A body was used after its removal");
    return *_mSimulated;
}

DisplayObject& Body::displayObject() const {
    return _mObject;
}

BodyType Body::type() const {
    const b2BodyType type = simulated().GetType();
    return type == b2_staticBody      ? BodyType::Static
           : type == b2_kinematicBody ? BodyType::Kinematic
                                      : BodyType::Dynamic;
}

void Body::setType(BodyType type) {
    simulated().SetType(toBox2d(type));
}

bool Body::isSensor() const {
    // The first fixture speaks for the rest, since setSensor changes them together. There is one
    // at least, because addBody replaces an empty list with a default element.
    return simulated().GetFixtureList()->IsSensor();
}

void Body::setSensor(bool sensor) {
    for (b2Fixture* fixture = simulated().GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
}

void Body::setGravityScale(double scale) {
    simulated().SetGravityScale(static_cast<float>(scale));
}

void Body::setFixedRotation(bool fixed) {
    simulated().SetFixedRotation(fixed);
}

void Body::setActive(bool active) {
    simulated().SetEnabled(active);
}

bool Body::isAwake() const {
    return simulated().IsAwake();
}

void Body::setAwake(bool awake) {
    simulated().SetAwake(awake);
}

void Body::setSleepingAllowed(bool allowed) {
    simulated().SetSleepingAllowed(allowed);
}

void Body::setLinearDamping(double damping) {
    simulated().SetLinearDamping(static_cast<float>(damping));
}

Vec2 Body::linearVelocity() const {
    return toUnits(simulated().GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 velocity) {
    simulated().SetLinearVelocity(toMetres(velocity));
}

void Body::applyForce(Vec2 force, Vec2 point) {
    // The point is in world coordinates, so the body must first be where its object is, or the
    // turning effect would be reckoned from the old place.
    followObject();
    // A zero force does not wake the body, so applying one each tick lets it sleep.
    simulated().ApplyForce(toMetres(force), toMetres(point), force != Vec2{});
}

void Body::applyImpulse(Vec2 impulse, Vec2 point) {
    followObject();
    simulated().ApplyLinearImpulse(toMetres(impulse), toMetres(point), true);
}

void Body::listenFor(ContactPhase phase) {
    // Flags are added to and not cleared, so a body can listen for both phases.
    _mHearsPreSolve |= phase == ContactPhase::PreSolve;
    _mHearsPostSolve |= phase == ContactPhase::PostSolve;
}

void Body::objectPlaced() {
    // The body itself follows later, and only once however often the object is placed in a tick.
    _mIsBehindObject = true;
    if (type() == BodyType::Dynamic) {
        // Otherwise a falling body would go on from its new place with its old speed. Static and
        // kinematic bodies keep their velocity.
        simulated().SetLinearVelocity(b2Vec2_zero);
        simulated().SetAngularVelocity(0);
        simulated().SetAwake(true);
    }
}

void Body::followObject() {
    // The flag is cleared as it is read, so a second call in the same tick leaves the body alone.
    if (std::exchange(_mIsBehindObject, false))
        simulated().SetTransform(toMetres(_mObject.position()), toRadians(_mObject.rotation()));
}

// Writes the object's fields directly, without objectPlaced, which would stop a dynamic body after
// each step.
void Body::moveObject() {
    // What has not moved keeps its exact place, which single precision would blur.
    if (simulated().GetPosition() != toMetres(_mObject.position()))
        _mObject._mPosition = toUnits(simulated().GetPosition());
    if (simulated().GetAngle() != toRadians(_mObject.rotation()))
        _mObject._mRotation = simulated().GetAngle() * DEGREES_PER_RADIAN;
}

void Body::remove() {
    _mPhysics.removeBody(*this);
}

Physics::Physics() = default;

Physics::~Physics() {
    stop();
}

void Physics::start() {
    // After a pause the old world and its bodies are still there, and the simulation goes on from
    // where it was.
    if (!_mWorld)
        _mWorld = std::make_unique<World>();
    _mIsRunning = true;
}

void Physics::pause() {
    _mIsRunning = false;
}

void Physics::stop() {
    // Bodies must go before the world, which removeBody needs to destroy them. Each call shortens
    // the list, so the loop ends.
    while (!_mBodies.empty())
        removeBody(*_mBodies.back());
    _mWorld.reset();
    _mIsRunning = false;
}

bool Physics::isRunning() const {
    return _mIsRunning;
}

void Physics::setGravity(Vec2 gravity) {
    // Kept outside the world and handed over in each step, so it may be set before start and
    // outlasts stop.
    _mGravity = gravity;
}

void Physics::setDrawMode(PhysicsDrawMode mode) {
    _mDrawMode = mode;
}

PhysicsDrawMode Physics::drawMode() const {
    return _mDrawMode;
}

Body* Physics::addBody(DisplayObject& object, BodyType type, const std::vector<BodyElement>& elements) {
    // An object can have one body at a time, and one that is retired gets none.
    if (!_mWorld || object._mBody || !object.isAlive())
        return nullptr;
    if (elements.empty())
        return addBody(object, type, {BodyElement{}});

    // The shapes are all made before the body, so a degenerate one returns null and leaves nothing
    // behind in the world.
    std::vector<std::unique_ptr<b2Shape>> shapes;
    for (const BodyElement& element : elements)
        if (!shapes.emplace_back(makeShape(element.shape, object)))
            return nullptr;

    b2BodyDef definition;
    definition.type = toBox2d(type);
    definition.position = toMetres(object.position());
    definition.angle = toRadians(object.rotation());
    b2Body& simulated = *_mWorld->simulation.CreateBody(&definition);
    for (std::size_t index = 0; index < elements.size(); ++index)
        addFixture(simulated, *shapes[index], elements[index], index + 1);

    object._mBody = _mBodies.emplace_back(std::make_unique<Body>(*this, object, simulated)).get();
    return object._mBody;
}

void Physics::removeBody(Body& body) {
    const auto place = std::ranges::find(_mBodies, &body, &std::unique_ptr<Body>::get);
    // Removing a body a second time does nothing.
    if (place == _mBodies.end())
        return;
    _mWorld->simulation.DestroyBody(std::exchange(body._mSimulated, nullptr));
    body._mObject._mBody = nullptr;
    body.retire();
    // Not freed yet: the caller or a contact still to be reported may point to it. Its handles are
    // empty already.
    _mRemoved.push_back(std::move(*place));
    _mBodies.erase(place);
}

std::size_t Physics::bodyCount() const {
    return _mBodies.size();
}

void Physics::setContactListener(std::function<void(const Contact&)> listener) {
    _mContactListener.set(std::move(listener));
}

void Physics::step() {
    if (!_mIsRunning)
        return;
    for (const auto& body : _mBodies)
        body->followObject();
    // Gravity is given in metres, and the factor cancels the division in toMetres: 9.8 becomes 294
    // and then 9.8 again.
    _mWorld->simulation.SetGravity(toMetres(_mGravity * UNITS_PER_METRE));
    _mWorld->simulation.Step(1.0F / TICKS_PER_SECOND, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& body : _mBodies)
        body->moveObject();
    reportContacts();
}

void Physics::reportContacts() {
    // The list is moved out first, so the loop survives a listener that stops the physics and
    // drops the world. Both bodies are checked anew for each contact, since an earlier call may
    // have removed one.
    for (const Contact& contact : std::exchange(_mWorld->contacts, {}))
        if (contact.bodyA->isAlive() && contact.bodyB->isAlive())
            _mContactListener(contact);
}

void Physics::freeRemoved() {
    // Call this when no contacts are being reported and no Body method is running, as pointers to
    // removed bodies dangle from here on.
    _mRemoved.clear();
}

void Physics::drawOutlines(Canvas& canvas) const {
    for (const auto& body : _mBodies) {
        // The scale stays at 1 because the shapes are already in body coordinates and do not
        // stretch with the object.
        const Transform place = Transform::placing(body->_mObject.position(), {1, 1}, body->_mObject.rotation());
        const Color color = body->type() == BodyType::Dynamic ? DYNAMIC_OUTLINE : FIXED_OUTLINE;
        for (const b2Fixture* fixture = body->simulated().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const std::vector<Vec2> points = outlineOf(*fixture->GetShape());
            // The remainder joins the last corner to the first: of 4 points, number 3 leads back
            // to 0.
            for (std::size_t index = 0; index < points.size(); ++index)
                drawLine(canvas, place.apply(points[index]), place.apply(points[(index + 1) % points.size()]), color);
        }
    }
}

} // namespace platform
