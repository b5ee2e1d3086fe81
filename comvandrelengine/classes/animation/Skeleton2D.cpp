/*
 * Keeps a hierarchy of joints and ties it to one actor. Joints live in a deque that only grows at
 * its end, so the plain pointers held as roots, children and parents stay valid while more are
 * created. Parent links and child lists are separate records, and each call changes one of them.
 * The bond with an actor is stored on both sides, so binding and unbinding have to update the two
 * together.
 */
#include "comvandrelengine/classes/animation/Skeleton2D.h"

#include "comvandrelengine/classes/animation/GameActor.h"
#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace vandrel {

JointNode::JointNode(Vec2 position, double degrees, const JointNode* parent, int id) : _mId(id), _mPosition(position) {
    rotate(degrees);
    if (parent)
        _mParentJointID = parent->getId();
}

void JointNode::setParent(JointNode& joint) {
    if (!hasChild(joint.getId()))
        _mParentJoint = &joint;
}

JointNode* JointNode::hasChild(int id) const {
    const auto found = std::ranges::find(_mChildren, id, &JointNode::getId);
    return found == _mChildren.end() ? nullptr : *found;
}

void JointNode::addChild(JointNode& joint) {
    if (!hasChild(joint.getId()))
        _mChildren.push_back(&joint);
}

JointNode* JointNode::removeChildByReference(JointNode& joint) {
    return std::erase(_mChildren, &joint) > 0 ? &joint : nullptr;
}

void JointNode::translate(Vec2 delta) {
    _mPosition = _mPosition + delta;
    for (JointNode* child : _mChildren)
        child->_mPosition = child->_mPosition + delta;
}

// A quaternion holds half the angle: 90 degrees gives w and z of about 0.707 each.
void JointNode::rotate(double degrees) {
    const double half = EngineMath::radians(degrees) / 2;
    _mRotation = {.w = std::cos(half), .z = std::sin(half)};
}

// A joint made with a parent is not a root, so `getJoint` finds it only after `addChild` has hung
// it below one.
JointNode& Skeleton2D::createJoint(Vec2 position, double degrees, const JointNode* parent) {
    JointNode& joint = _mJoints.emplace_back(position, degrees, parent, static_cast<int>(_mJoints.size()) + 1);
    if (!parent)
        _mRootJoints.push_back(&joint);
    return joint;
}

JointNode* Skeleton2D::getJoint(int id) const {
    for (const JointNode* root : _mRootJoints)
        if (JointNode* found = findJoint(*root, id))
            return found;
    return nullptr;
}

JointNode* Skeleton2D::findJoint(const JointNode& joint, int id) {
    for (JointNode* child : joint.getChildren())
        if (JointNode* found = child->getId() == id ? child : findJoint(*child, id))
            return found;
    return nullptr;
}

bool Skeleton2D::bindSkeleton(GameObject& object) {
    auto* actor = dynamic_cast<GameActor*>(&object);
    if (!actor)
        throw EngineError("Skeleton2DBindException: Unable to bind skeleton!");
    unbindSkeleton();
    _mActor = actor;
    actor->_mSkeleton = this;
    return true;
}

void Skeleton2D::unbindSkeleton() {
    // The actor may have been bound to another skeleton since; its newer link must then stay.
    if (_mActor && _mActor->getSkeleton() == this)
        _mActor->_mSkeleton.reset();
    _mActor.reset();
}

} // namespace vandrel
