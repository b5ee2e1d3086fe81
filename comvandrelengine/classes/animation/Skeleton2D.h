// A small hierarchy of joints that can be bound to an actor. The skeleton owns its joints.
#pragma once

#include "comvandrelengine/classes/core/EngineMath.h"
#include "platform/Handle.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

class GameActor;
class GameObject;

struct Quaternion {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;
};

class JointNode {
public:
    static constexpr std::string_view ClassName = "JointNode";

    /// Naming a parent does not make the joint its child; `addChild` does.
    JointNode(Vec2 position, double degrees, const JointNode* parent, int id);

    int getId() const { return _mId; }
    Vec2 getPosition() const { return _mPosition; }
    Quaternion getRotation() const { return _mRotation; }
    std::optional<int> getParentJointId() const { return _mParentJointID; }
    JointNode* getParent() const { return _mParentJoint; }
    /// One of its own children is refused.
    void setParent(JointNode& joint);

    const std::vector<JointNode*>& getChildren() const { return _mChildren; }
    std::size_t numChildren() const { return _mChildren.size(); }
    JointNode* hasChild(int id) const;
    void addChild(JointNode& joint);
    /// Null when it is not a child.
    JointNode* removeChildByReference(JointNode& joint);
    void removeAllChildren() { _mChildren.clear(); }

    /// Moves the joint and its children, but not theirs.
    void translate(Vec2 delta);
    /// Sets the turn about the z axis; it does not add to it.
    void rotate(double degrees);

private:
    int _mId;
    Vec2 _mPosition;
    Quaternion _mRotation;
    std::optional<int> _mParentJointID;
    JointNode* _mParentJoint = nullptr;
    std::vector<JointNode*> _mChildren;
};

class Skeleton2D : public platform::Trackable {
public:
    static constexpr std::string_view ClassName = "Skeleton2D";

    explicit Skeleton2D(std::string name) : _mName(std::move(name)) {}

    const std::string& getName() const { return _mName; }

    /// Joints are numbered from 1. One without a parent is a root.
    JointNode& createJoint(Vec2 position = {}, double degrees = 0, const JointNode* parent = nullptr);
    const std::vector<JointNode*>& getRootJoints() const { return _mRootJoints; }
    /// Searches below the roots, so a root itself is never found.
    JointNode* getJoint(int id) const;
    /// Searches the descendants of `joint`, depth first.
    static JointNode* findJoint(const JointNode& joint, int id);

    int getFrame() const { return _mCurrentFrame; }
    void setFrame(int frame) { _mCurrentFrame = frame; }

    /// Only an actor can be bound; true once it is.
    bool bindSkeleton(GameObject& object);
    void unbindSkeleton();
    GameActor* getActor() const { return _mActor.get(); }

private:
    std::string _mName;
    std::deque<JointNode> _mJoints;
    std::vector<JointNode*> _mRootJoints;
    int _mCurrentFrame = 0;
    platform::Handle<GameActor> _mActor;
};

} // namespace vandrel
