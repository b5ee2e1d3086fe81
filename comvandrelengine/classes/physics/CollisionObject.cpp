/*
 * Passes calls on to two things held by handle: the display object, given at construction, and the
 * body, which the physics system puts in place at registration. Positions go to the display
 * object; forces and body settings go to the body and do nothing while there is none. Registration
 * and contact queries are left to the physics system, which sets and clears the id kept here.
 * Contacts come back through the handler calls at the end.
 */
#include "comvandrelengine/classes/physics/CollisionObject.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/physics/PhysicsSystem.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr int HIGHEST_CATEGORY_BIT = 0x8000;
constexpr int ALL_BITS = 0xFFFF;

// Each value is put back on its own: a category of 40000 becomes 1 while a valid mask beside it
// stays. Only the range is tested, so 3 passes although it sets two bits.
CollisionSettings withinRange(CollisionSettings settings) {
    constexpr CollisionSettings defaults;
    if (settings.categoryBit < 1 || settings.categoryBit > HIGHEST_CATEGORY_BIT)
        settings.categoryBit = defaults.categoryBit;
    if (settings.collisionBit < 0 || settings.collisionBit > ALL_BITS)
        settings.collisionBit = defaults.collisionBit;
    return settings;
}

} // namespace

CollisionObject::CollisionObject(PhysicsSystem& physics, platform::DisplayObject& carrier, CollisionSettings settings)
    : _mPhysics(physics), _mCarrier(carrier), _mSettings(withinRange(settings)) {}

// Any derived part is gone by now, so the call names this class's own version. An object destroyed
// by hand comes through a second time, which is why the carrier and the id are tested before use.
CollisionObject::~CollisionObject() {
    CollisionObject::destroy();
}

// The registry holds a plain pointer to this object, so that entry goes first; the handles to it
// are emptied last.
void CollisionObject::destroy() {
    unregisterForCollision();
    if (_mCarrier)
        _mCarrier->remove();
    retire();
}

bool CollisionObject::addCollisionRegion(CollisionRegion region) {
    if (hasRegion(region.getName()))
        return false;
    _mCollisionRegions.push_back(std::make_shared<const CollisionRegion>(std::move(region)));
    return true;
}

CollisionRegionPtr CollisionObject::hasRegion(std::string_view name) const {
    const auto found = std::ranges::find(_mCollisionRegions, name, &CollisionRegion::getName);
    return found == _mCollisionRegions.end() ? nullptr : *found;
}

// With three regions, id 1 is index 0 and id 3 is index 2, while 0 and 4 give null. Regions are
// only appended, so an id keeps its meaning.
CollisionRegionPtr CollisionObject::getCollisionRegionWithId(int id) const {
    if (!isRegisteredForCollision() || id < 1 || id > std::ssize(_mCollisionRegions))
        return nullptr;
    return _mCollisionRegions[id - 1];
}

void CollisionObject::translate(Vec2 step) {
    if (getSimulationType() != DYNAMIC_OBJECT)
        _mCarrier->translate(step);
}

void CollisionObject::moveBody(Vec2 step) {
    if (!_mBody)
        return;
    switch (getSimulationType()) {
    case STATIC_OBJECT:
        // Goes straight to the display object, past translate(), which a derived class may
        // override.
        _mCarrier->translate(step);
        break;
    case KINEMATIC_OBJECT:
        setLinearVelocity(step);
        break;
    case DYNAMIC_OBJECT:
        applyForce(step);
        break;
    }
}

// The setting is kept even without a body, because registration and moveBody() read it.
void CollisionObject::setSimulationType(SimulationType type) {
    _mSettings.simulationType = type;
    if (_mBody)
        _mBody->setType(type);
}

bool CollisionObject::registerForCollision(bool wantPost, bool wantPre) {
    return _mPhysics.registerCollisionObject(*this, wantPost, wantPre);
}

void CollisionObject::unregisterForCollision() {
    if (_mCollisionId)
        _mPhysics.unregisterCollisionObject(*_mCollisionId);
}

std::vector<CollisionContact> CollisionObject::isColliding() const {
    return _mPhysics.isColliding(*this);
}

std::optional<Vec2> CollisionObject::isCollidingWith(const CollisionObject& other) const {
    return _mPhysics.isCollidingWith(*this, other);
}

// The type test covers derived classes too, since isAlsoType() climbs through the bases.
bool CollisionObject::canCollideWith(const GameFrameworkObject& other) const {
    if (other.isAlsoType(ClassName))
        throw EngineError("Called");
    return false;
}

// Acts at the display object's position; the form with a point lets the caller choose where.
void CollisionObject::applyForce(Vec2 force) {
    if (_mBody)
        _mBody->applyForce(force, _mCarrier->position());
}

void CollisionObject::applyForceFromWorldCoord(Vec2 force, Vec2 point) {
    if (_mBody)
        _mBody->applyForce(force, point);
}

void CollisionObject::applyImpulse(Vec2 impulse) {
    if (_mBody)
        _mBody->applyImpulse(impulse, _mCarrier->position());
}

void CollisionObject::applyImpulseFromWorldCoord(Vec2 impulse, Vec2 point) {
    if (_mBody)
        _mBody->applyImpulse(impulse, point);
}

void CollisionObject::setLinearVelocity(Vec2 velocity) {
    if (_mBody)
        _mBody->setLinearVelocity(velocity);
}

void CollisionObject::applyLinearDamping(double damping) {
    if (_mBody)
        _mBody->setLinearDamping(damping);
}

void CollisionObject::setSensor(bool sensor) {
    if (_mBody)
        _mBody->setSensor(sensor);
}

void CollisionObject::setMakeGravityHaveEffect(bool hasEffect) {
    if (_mBody)
        _mBody->setGravityScale(hasEffect ? 1 : 0);
}

void CollisionObject::setFixedRotation(bool fixed) {
    if (_mBody)
        _mBody->setFixedRotation(fixed);
}

void CollisionObject::setActive(bool active) {
    if (_mBody)
        _mBody->setActive(active);
}

void CollisionObject::setAwake(bool awake) {
    if (_mBody)
        _mBody->setAwake(awake);
}

void CollisionObject::setSleepingAllowed(bool allowed) {
    if (_mBody)
        _mBody->setSleepingAllowed(allowed);
}

// An empty Overridable would quietly do nothing, so the test turns a missing handler into an
// error.
void CollisionObject::onCollision(const CollisionRecord& record) {
    if (!_mOnCollision)
        throw EngineError("CollisionObject:onCollision virtual method must be implemented by derived type!");
    _mOnCollision(record);
}

void CollisionObject::onPreCollision(const platform::Contact& event) {
    if (!_mOnPreCollision)
        throw EngineError("CollisionObject:onPreCollision: is a virutal method and should be implemented by derived "
                          "types listening for precollision events");
    _mOnPreCollision(event);
}

void CollisionObject::onPostCollision(const platform::Contact& event) {
    if (!_mOnPostCollision)
        throw EngineError("CollisionObject:onPostCollision: is a virutal method and should be implemented by derived "
                          "types listening for postcollision events");
    _mOnPostCollision(event);
}

} // namespace vandrel
