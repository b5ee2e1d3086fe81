// The engine's wrapper round the simulation. It gives each registered collision object a body and gathers the
// contacts that begin into a table, one record for each pair. Once a frame it hands every record to both parties
// and empties the table; until then anyone may read it.
#pragma once

#include "comvandrelengine/classes/physics/CollisionObject.h"

#include <map>

namespace vandrel {

using DrawMode = platform::PhysicsDrawMode;
inline constexpr DrawMode DRAWMODE_DEBUG = DrawMode::Debug;
inline constexpr DrawMode DRAWMODE_HYBRID = DrawMode::Hybrid;
inline constexpr DrawMode DRAWMODE_NORMAL = DrawMode::Normal;

class PhysicsSystem : public Subclass<PhysicsSystem> {
public:
    static constexpr std::string_view ClassName = "PhysicsSystem";

    explicit PhysicsSystem(platform::Physics& simulation);
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;
    ~PhysicsSystem() override;

    void initialize();
    /// Ends the simulation and forgets every object, the table and the ids given out.
    void finalize();
    void configureEngine(Vec2 gravity = {0, 10});
    void setDrawMode(DrawMode mode) { _mSimulation.setDrawMode(mode); }
    void pauseSim() { _mSimulation.pause(); }
    void resumeSim();
    void stopSim();

    /// False when the simulation refuses the body.
    bool registerCollisionObject(CollisionObject& object, bool wantPost = false, bool wantPre = false);
    void unregisterCollisionObject(int id);
    CollisionObject* isRegistered(int id) const;
    CollisionObject* getCollisionObjectWithDisplayObject(const platform::DisplayObject& displayObject) const;
    CollisionObject* getCollisionObjectWithDisplayObjectOwnerName(std::string_view name) const;

    /// These note the object's contacts at every step, in records without regions, which are never dispatched.
    bool addListenerForPostCollisionEvents(CollisionObject& object);
    bool addListenerForPreCollisionEvents(CollisionObject& object);

    /// Dispatches the table, in order of registration, and empties it.
    void advanceSimulation();
    const std::vector<CollisionRecord>& getCollisionTable() const { return _mCollisionTable; }
    std::vector<CollisionContact> isColliding(const CollisionObject& object) const;
    std::optional<Vec2> isCollidingWith(const CollisionObject& a, const CollisionObject& b) const;

    /// Carries every body along with the scrolling ground.
    void scrollObjects(Vec2 step);

private:
    CollisionObject* partyOf(const platform::Body& body) const;
    bool listen(CollisionObject& object, platform::ContactPhase phase, std::string_view kind);
    void onContact(const platform::Contact& contact);
    void recordSolving(CollisionObject& listener, CollisionObject* other, const platform::Contact& contact);

    platform::Physics& _mSimulation;
    bool _mIsInitialized = false;
    std::map<int, CollisionObject*> _mCollisionObjectRegistry; ///< An object leaves it before it is freed.
    int _mCollisionIDGenerator = 0;
    std::vector<CollisionRecord> _mCollisionTable;
};

} // namespace vandrel
