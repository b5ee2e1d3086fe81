// What the physics layer notes of a contact. A record can outlast its parties, so it only holds handles to them.
#pragma once

#include "comvandrelengine/classes/physics/CollisionRegion.h"
#include "platform/Handle.h"

#include <memory>
#include <optional>

namespace vandrel {

class CollisionObject;
using CollisionRegionPtr = std::shared_ptr<const CollisionRegion>;

/// One entry of the collision table. Whoever receives it is `obj1`.
struct CollisionRecord {
    platform::Handle<CollisionObject> obj1;
    platform::Handle<CollisionObject> obj2;
    CollisionRegionPtr myRegionId; ///< Null for a body made without regions.
    CollisionRegionPtr otherRegionId;
    Vec2 colPoints;
    bool isTouching = false;
    std::optional<double> friction;
    std::optional<double> force; ///< Only with pre- and post-collision listening.
};

/// A record as one of its parties, `obj1`, sees it.
struct CollisionContact {
    platform::Handle<CollisionObject> obj1;
    platform::Handle<CollisionObject> obj2;
    CollisionRegionPtr myRegionId;
    CollisionRegionPtr otherRegionId;
    Vec2 points;
};

} // namespace vandrel
