/*
 * Moves, turns and mirrors a display object, and decides for each move whether to place it or to
 * push its body. The decision rests on whether the object is registered for collision and on its
 * simulation type. An update goes to the function set for this one object, or to its class when
 * there is none.
 */
#include "comvandrelengine/classes/scene/GameObject.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameSceneManager.h"

namespace vandrel {

GameObject::GameObject(PhysicsSystem& physics, std::string name, platform::DisplayObject& displayObject,
                       CollisionSettings settings)
    : Subclass(physics, displayObject, settings), _mName(std::move(name)), _mDisplayObject(displayObject) {
    ownerName = _mName;
    displayObject.ownerName = _mName;
}

void GameObject::setPosition(Vec2 position) {
    if (!isRegisteredForCollision() || getSimulationType() != DYNAMIC_OBJECT)
        CollisionObject::setPosition(position);
}

void GameObject::translate(Vec2 step) {
    // setPosition ignores a registered dynamic object, so that one has to be moved through its
    // body, as a registered kinematic one is.
    if (!isRegisteredForCollision() || getSimulationType() == STATIC_OBJECT)
        setPosition(getPosition() + step);
    else
        moveBody(step);
}

void GameObject::rotate(double degrees, Vec2 center) {
    // Turns the arm from the centre to the position. With the centre at (0, 0), a position of (2,
    // 0) and 90 degrees, it lands on (0, 2). The picture keeps its own angle.
    const Vec2 arm = getPosition() - center;
    const double cosine = std::cos(EngineMath::radians(degrees));
    const double sine = std::sin(EngineMath::radians(degrees));
    setPosition(center + Vec2{arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine});
}

void GameObject::rotateDisplayObject(double degrees) {
    _mDisplayObject->setRotation(_mDisplayObject->rotation() + degrees);
}

void GameObject::setPivot(Vec2 pivot) {
    // Each axis is judged alone: (0.2, 3) becomes (0.2, 0.5).
    const auto orMiddle = [](double share) { return share >= 0 && share <= 1 ? share : 0.5; };
    _mDisplayObject->setAnchor({orMiddle(pivot.x), orMiddle(pivot.y)});
}

void GameObject::setFacingDirection(FacingDirection facing) {
    // By default mirror flips the present scale, so a call for the facing that the object already
    // has would turn its picture the wrong way.
    if (facing != opposite(_mCurrentFacingDirection))
        return;
    _mCurrentFacingDirection = facing;
    mirror();
}

void GameObject::forceToForeground(GameSceneManager& scenes) {
    if (Scene* scene = scenes.getActiveScene())
        scene->getLayer(SCENE_FORGROUND_LAYER).insert(getDisplayObject());
}

void GameObject::addFollowObject(GameObject& object) {
    if (&object != this)
        _mFollowObjectCollection.emplace_back(object);
}

std::vector<GameObject*> GameObject::getFollowObjects() const {
    std::vector<GameObject*> alive;
    // Handles to vanished objects are passed over here but stay in the collection.
    for (const auto& object : _mFollowObjectCollection)
        if (object)
            alive.push_back(object.get());
    return alive;
}

void GameObject::update(double dt) {
    if (_mUpdate)
        _mUpdate(dt);
    else
        classUpdate(dt);
}

void GameObject::classUpdate(double) {
    throw EngineError("GameObject::update is a virtual method and must be implemented by derived type! " + _mName);
}

void GameObject::onCollision(const CollisionRecord& record) {
    if (!hasCollisionHandler())
        throw EngineError("GameObject CollisionObject:onCollision virtual method must be implemented by derived type!");
    CollisionObject::onCollision(record);
}

} // namespace vandrel
