/*
 * Keeps a registry of collision objects and a table of their contacts, and stands between the
 * objects and the simulation. Registration makes a body from an object's regions and filter and
 * gives the object an id. The simulation's callback notes contacts in the table;
 * advanceSimulation() later hands them to the parties' handlers and empties it. The registry holds
 * plain pointers, so an object must leave it before it dies.
 */
#include "comvandrelengine/classes/physics/PhysicsSystem.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>
#include <utility>

namespace vandrel {
namespace {

using platform::ContactPhase;

// An emptied handle matches no object, so a record can still name the one party that is left.
bool names(const CollisionRecord& record, const CollisionObject& object) {
    return record.obj1.get() == &object || record.obj2.get() == &object;
}

// Works on a copy. A record of A and B, as B sees it, has B and B's region first; the other fields
// are the same for both.
CollisionRecord seenBy(CollisionRecord record, const CollisionObject& party) {
    if (record.obj2.get() == &party) {
        std::swap(record.obj1, record.obj2);
        std::swap(record.myRegionId, record.otherRegionId);
    }
    return record;
}

} // namespace

PhysicsSystem::PhysicsSystem(platform::Physics& simulation) : _mSimulation(simulation) {
    _mSimulation.setContactListener([this](const platform::Contact& contact) { onContact(contact); });
}

PhysicsSystem::~PhysicsSystem() {
    finalize();
    // The listener captured `this`, so it must not stay in the simulation after this object.
    _mSimulation.setContactListener({});
}

void PhysicsSystem::initialize() {
    _mSimulation.start();
    _mIsInitialized = true;
}

void PhysicsSystem::finalize() {
    stopSim();
    // Ids start again from 1 afterwards, so an object that kept its old id could later unregister
    // a newcomer with the same number.
    for (const auto& [id, object] : std::exchange(_mCollisionObjectRegistry, {}))
        object->_mCollisionId.reset();
    _mCollisionIDGenerator = 0;
    _mCollisionTable.clear();
}

void PhysicsSystem::configureEngine(Vec2 gravity) {
    if (!_mIsInitialized)
        throw EngineError(
            "PhysisSystemException: The engine has not been initialized!. Call PhysicsSystem:initialize()");
    _mSimulation.setGravity(gravity);
}

void PhysicsSystem::resumeSim() {
    if (_mIsInitialized)
        _mSimulation.start();
}

void PhysicsSystem::stopSim() {
    _mSimulation.stop();
    _mIsInitialized = false;
}

// An object that is already registered keeps its body and id, and the two listening wishes are
// then ignored. If no body can be made, the object gets no id and stays out of the registry.
bool PhysicsSystem::registerCollisionObject(CollisionObject& object, bool wantPost, bool wantPre) {
    if (object.isRegisteredForCollision())
        return true;

    std::vector<platform::BodyElement> elements;
    // Elements follow the order of the regions, so element n of a contact leads back to region n
    // in getCollisionRegionWithId(). The filter goes into a copy, as the region itself is shared.
    for (const CollisionRegionPtr& region : object._mCollisionRegions) {
        platform::BodyElement& element = elements.emplace_back(region->getElement());
        element.categoryBits = static_cast<std::uint16_t>(object.getCategoryBit());
        element.maskBits = static_cast<std::uint16_t>(object.getCollisionBit());
    }
    object._mBody = _mSimulation.addBody(object.getOwnerDisplayObject(), object.getSimulationType(), elements);
    if (!object._mBody)
        return false;

    object._mCollisionId = ++_mCollisionIDGenerator;
    _mCollisionObjectRegistry.emplace(_mCollisionIDGenerator, &object);
    if (wantPost)
        addListenerForPostCollisionEvents(object);
    if (wantPre)
        addListenerForPreCollisionEvents(object);
    return true;
}

// Records in the table stay: advanceSimulation() skips a receiver that is no longer registered,
// while the other party can still get its call as long as this object exists.
void PhysicsSystem::unregisterCollisionObject(int id) {
    CollisionObject* object = isRegistered(id);
    if (!object)
        return;
    if (object->_mBody)
        _mSimulation.removeBody(*object->_mBody);
    object->_mCollisionId.reset();
    _mCollisionObjectRegistry.erase(id);
}

CollisionObject* PhysicsSystem::isRegistered(int id) const {
    const auto found = _mCollisionObjectRegistry.find(id);
    return found == _mCollisionObjectRegistry.end() ? nullptr : found->second;
}

CollisionObject*
PhysicsSystem::getCollisionObjectWithDisplayObject(const platform::DisplayObject& displayObject) const {
    for (const auto& [id, object] : _mCollisionObjectRegistry)
        if (object->_mCarrier.get() == &displayObject)
            return object;
    return nullptr;
}

// An empty name matches nothing; otherwise a display object without an owner name would lead to
// the first object without one.
CollisionObject* PhysicsSystem::getCollisionObjectWithDisplayObjectOwnerName(std::string_view name) const {
    for (const auto& [id, object] : _mCollisionObjectRegistry)
        if (!name.empty() && object->ownerName == name)
            return object;
    return nullptr;
}

bool PhysicsSystem::addListenerForPostCollisionEvents(CollisionObject& object) {
    return listen(object, ContactPhase::PostSolve, "Post");
}

bool PhysicsSystem::addListenerForPreCollisionEvents(CollisionObject& object) {
    return listen(object, ContactPhase::PreSolve, "Pre");
}

void PhysicsSystem::advanceSimulation() {
    if (_mCollisionTable.empty())
        return;

    // A handler may register, unregister or destroy anything, so every step looks its object and its record up anew.
    for (auto next = _mCollisionObjectRegistry.begin(); next != _mCollisionObjectRegistry.end();) {
        const int id = next->first;
        for (std::size_t i = 0; i < _mCollisionTable.size(); ++i) {
            CollisionObject* receiver = isRegistered(id);
            if (!receiver || !names(_mCollisionTable[i], *receiver))
                continue;
            // A copy, because the handler may change the table while it still reads the record.
            const CollisionRecord record = seenBy(_mCollisionTable[i], *receiver);
            // Records made by recordSolving() have no regions and stop here, as do those whose
            // other party is gone.
            if (record.obj2 && record.myRegionId && record.otherRegionId)
                receiver->onCollision(record);
        }
        // Finds the next higher id even if this one has been erased. With ids 1, 2 and 5, if the
        // handler of 2 removes 5 and registers a new object as 6, then 6 comes next.
        next = _mCollisionObjectRegistry.upper_bound(id);
    }
    _mCollisionTable.clear();
}

std::vector<CollisionContact> PhysicsSystem::isColliding(const CollisionObject& object) const {
    std::vector<CollisionContact> contacts;
    for (const CollisionRecord& entry : _mCollisionTable) {
        if (!names(entry, object))
            continue;
        const CollisionRecord record = seenBy(entry, object);
        contacts.push_back({record.obj1, record.obj2, record.myRegionId, record.otherRegionId, record.colPoints});
    }
    return contacts;
}

std::optional<Vec2> PhysicsSystem::isCollidingWith(const CollisionObject& a, const CollisionObject& b) const {
    // Any record that names an object would pass both name tests when `a` and `b` are the same,
    // hence the first test.
    for (const CollisionRecord& record : _mCollisionTable)
        if (&a != &b && names(record, a) && names(record, b))
            return record.colPoints;
    return std::nullopt;
}

void PhysicsSystem::scrollObjects(Vec2 step) {
    for (const auto& [id, object] : _mCollisionObjectRegistry)
        object->moveBody(step);
}

// A body's display object need not be the carrier of a registered object; its owner name is then
// the second way to find one.
CollisionObject* PhysicsSystem::partyOf(const platform::Body& body) const {
    const platform::DisplayObject& carrier = body.displayObject();
    CollisionObject* party = getCollisionObjectWithDisplayObject(carrier);
    return party ? party : getCollisionObjectWithDisplayObjectOwnerName(carrier.ownerName);
}

// While the system is not initialized the answer is false before the body is looked at, so the
// error is raised only after initialize().
bool PhysicsSystem::listen(CollisionObject& object, ContactPhase phase, std::string_view kind) {
    if (!_mIsInitialized)
        return false;
    if (!object._mBody)
        throw EngineError("PhysicsSystemException: Unable to register for " + std::string(kind) +
                          " collision events as object not registered!");
    object._mBody->listenFor(phase);
    return true;
}

// A contact whose first body leads to no registered object is dropped. A beginning contact is
// noted once for each pair until the table is emptied, however many of their elements touch.
void PhysicsSystem::onContact(const platform::Contact& contact) {
    CollisionObject* a = partyOf(*contact.bodyA);
    CollisionObject* b = partyOf(*contact.bodyB);
    if (!a)
        return;

    if (contact.phase != ContactPhase::Began) {
        // Recording comes first, so the handler can already find a noted contact through
        // isColliding(). Nothing here uses `a` after the handler, which may destroy it.
        recordSolving(*a, b, contact);
        if (contact.phase == ContactPhase::PreSolve)
            a->onPreCollision(contact);
    } else if (b && !isCollidingWith(*a, *b)) {
        _mCollisionTable.push_back({.obj1 = a,
                                    .obj2 = b,
                                    .myRegionId = a->getCollisionRegionWithId(contact.elementA),
                                    .otherRegionId = b->getCollisionRegionWithId(contact.elementB),
                                    .colPoints = contact.point,
                                    .isTouching = contact.isTouching,
                                    .friction = contact.friction});
    }
}

void PhysicsSystem::recordSolving(CollisionObject& listener, CollisionObject* other, const platform::Contact& contact) {
    const auto known =
        std::ranges::find_if(_mCollisionTable, [&](const CollisionRecord& record) { return names(record, listener); });
    if (known != _mCollisionTable.end()) {
        known->force = contact.force;
    } else if (other) {
        // The regions stay null, so queries report this contact but advanceSimulation() does not
        // dispatch it. Friction and force are filled in for the post-solve phase only and
        // otherwise stay empty.
        CollisionRecord record{.obj1 = listener, .obj2 = other, .colPoints = contact.point};
        if (contact.phase == ContactPhase::PostSolve) {
            record.friction = contact.friction;
            record.force = contact.force;
        }
        _mCollisionTable.push_back(std::move(record));
    }
}

} // namespace vandrel
