// A fighter: an actor with health, rage (called dexterity), a table of moves, a queue of moves that wait to start,
// and a fight state. Its update starts what is queued, chains the steps of a combo, goes back to the stance when an
// animation ends, and places the collision parts. To end a move from outside, pause its animation.
//
// FighterActor.cpp holds the state machine and FighterActorParts.cpp the collision parts.
#pragma once

#include "comvandrelengine/classes/animation/GameActor.h"
#include "comvandrelengine/classes/combat/CollisionKeyFrame.h"
#include "comvandrelengine/classes/combat/MoveTable.h"

#include <deque>
#include <map>

namespace vandrel {

/// A limb or the torso: a light body that its fighter places by hand every frame.
class CollisionPart : public CollisionObject {
public:
    CollisionPart(PhysicsSystem& physics, platform::DisplayObject& carrier, CollisionSettings settings,
                  Vec2 restOffset);

    /// Where it rests when its fighter stands at `position`.
    Vec2 restPlace(Vec2 position) const { return position + Vec2{_mOriginalPosition.x, -_mOriginalPosition.y}; }

private:
    Vec2 _mOriginalPosition;
};

struct FighterSetup {
    std::string name;
    double health = 100;
    double initialHealth = 100;
    Vec2 bounds = GameActor::DEFAULT_BOUNDS;
};

class FighterActor : public Subclass<FighterActor, GameActor> {
public:
    static constexpr std::string_view ClassName = "FighterActor";
    /// A dizzy fighter gets up once this many moves wait in its queue.
    static constexpr std::size_t MAX_INPUT_TO_RECOVERY = 10;

    /// Made through `GameSceneManager::createActor`.
    FighterActor(platform::Group& parent, PhysicsSystem& physics, FighterSetup setup, MoveTable moves,
                 AnimationStateSet animations);

    void destroy() override;

    /// The setters ignore a negative value, and the others an amount that is not above 0.
    double getHealthLevel() const { return _mHealthLevel; }
    void setHealthLevel(double health);
    void increaseHealthLevel(double amount);
    void decreaseHealthLevel(double amount);
    /// The cap of healing, and what the health is measured against.
    double getInitialHealthLevel() const { return _mInitialHealthLevel; }
    void setInitialHealthLevel(double health);

    double getDexterityLevel() const { return _mDexterity; }
    void setDexterityLevel(double rage);
    void increaseDexterityLevel(double amount);
    void decreaseDexterityLevel(double amount);
    double getMaxDexterityLevel() const { return _mMaxDexterity; }
    void setMaxDexterityLevel(double rage);

    FightingState getFighterState() const { return _mFighterState; }
    void setFighterState(FightingState state) { _mFighterState = state; }
    bool isKnockedOut() const { return _mFighterState == FS_KNOCKOUT; }
    /// Goes down for good. A fighter that is falling or lying already does not fall again.
    void knockOut();

    MoveTable& getActorMoves() { return _mMoves; }
    const MoveTable& getActorMoves() const { return _mMoves; }
    const GameMove* getActiveMove() const { return _mActiveMove; }
    /// Drops the running move without its stop callback.
    void clearActiveMove() { _mActiveMove = nullptr; }
    /// The name of the running combo's last step; empty before its first.
    std::string_view _getPrevExecuteComboFollow() const { return _mPrevExecuteComboFollow; }
    const std::deque<const GameMove*>& getMoveQueue() const { return _mMoveQueue; }
    /// Only the head of the queue is ever tried: one that does not fit holds back the rest.
    void addToMoveQueue(const GameMove& move) { _mMoveQueue.push_back(&move); }
    void removeFromMoveQueue(const GameMove& move) { std::erase(_mMoveQueue, &move); }
    /// Makes the move active at once and calls its start callback; its state and animation follow in an update.
    void _setNextMove(const GameMove& move);
    /// Called whenever the fighter goes back to its stance.
    void setOnReturnToStance(Overridable<>::Function listener) { _mOnReturnToStance.set(std::move(listener)); }

    AnimationState* hasAnimationWithName(std::string_view name) { return getAnimationStateSet().hasAnimation(name); }
    bool isRunningAnimation() const { return getActiveAnimation().isPlaying(); }

    /// `restOffset` counts to the right of the fighter's position and upwards. The part owns `carrier`.
    CollisionPart& setCollisionPart(EffectPart slot, Vec2 restOffset, int categoryBits, int maskBits,
                                    platform::DisplayObject& carrier, std::vector<CollisionRegion> regions);
    CollisionPart* getCollisionPart(EffectPart slot) const;
    using GameActor::registerForCollision;
    /// Registers the body, as a static one, and every part.
    bool registerForCollision(bool wantPost, bool wantPre) override;
    /// The contacts that each part has begun since the last dispatch, by slot name; other parts are left out.
    std::map<std::string_view, std::vector<CollisionContact>> isColliding() const;
    /// Leaves the parts at their rest places until the next update.
    void translate(Vec2 step) override;
    /// While off, the parts stay where they are put.
    void setEnableEffectPartUpdate(bool enabled) { _mEnableEffectPartUpdate = enabled; }

    /// Key frames beyond the animation's last frame are dropped. False when it has no such animation.
    bool setAnimStateCollisionRegions(std::string_view animation, const std::vector<CollisionKeyFrame>& keyFrames);
    /// The offsets of that frame, or else of the nearest earlier frame that has any.
    const PartOffsets* hasCollisionKeyFrames(std::string_view animation, int frame) const;

    double WalkSpeed = 0;      ///< Content units a second.
    double DexteritySpeed = 0; ///< Rage gained at a time; a minion gains none.

protected:
    void classUpdate(double dt) override;

private:
    bool isReeling() const;
    bool fits(const GameMove& move) const;
    void beginMove();
    void enterMove(const GameMove& move);
    void getUpIfUrged();
    void runMove(double dt);
    void followCombo(const GameMove& combo);
    void stopMove();
    void finishMove();
    void placeParts();

    double _mHealthLevel;
    double _mInitialHealthLevel;
    double _mDexterity = 0;
    double _mMaxDexterity = 0;
    FightingState _mFighterState = FS_STANCE;

    MoveTable _mMoves;
    std::deque<const GameMove*> _mMoveQueue;
    const GameMove* _mActiveMove = nullptr;
    std::string_view _mPrevExecuteComboFollow;
    Overridable<> _mOnReturnToStance;

    /// By slot name, whose alphabetical order decides which part counts when several touch.
    std::map<std::string_view, std::unique_ptr<CollisionPart>> _mCollisionEffectParts;
    bool _mEnableEffectPartUpdate = true;
    std::map<std::string, std::map<int, PartOffsets>, std::less<>> _mAnimStateCollisionRegion;
};

} // namespace vandrel
