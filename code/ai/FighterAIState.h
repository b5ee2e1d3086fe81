// What the states of minions and bosses have in common: a fighter, its target, and the steps from which their
// sequences are put together. They act only by turning and moving the fighter, queueing its moves and pausing its
// animation; the fighter's own update decides what starts.
#pragma once

#include "comvandrelengine/classes/ai/AIObject.h"
#include "comvandrelengine/classes/combat/FighterActor.h"
#include "platform/Console.h"
#include "platform/Random.h"

#include <optional>

namespace zorvane {

struct AIEnvironment {
    platform::Random& random;
    platform::Console& console;
    double difficulty = 1;

    /// One chance in `odds` at the first level of difficulty; a higher level divides the odds.
    bool roll(int odds) const;
};

class FighterAIState : public vandrel::AIState {
public:
    /// The agent's actor is a fighter.
    FighterAIState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                   const AIEnvironment& environment);

    void onBegin() override {}
    void onEnd() override {}

protected:
    static constexpr double APPROACH_DISTANCE = 150;
    static constexpr double GIVE_UP_DISTANCE = 250;
    static constexpr std::string_view WALK_BACK_MOVE = "WALK2";
    static constexpr const char* ATTACK_SEQUENCE = "Offensive_ExecMoveSeq";

    vandrel::FighterActor& fighter() const { return *_mFighter; }
    vandrel::FighterActor& target() const { return *_mTarget; }
    const AIEnvironment& environment() const { return _mEnvironment; }

    /// A sequence and a transition that rest once the target is gone.
    vandrel::AISequence& addStep(std::string name, vandrel::AISequence::Behaviour behaviour);
    void link(vandrel::AISequence& from, vandrel::AISequence& to, vandrel::TransitionCondition condition);

    /// False, and the agent is switched off, once the fighter has no health left.
    bool passesHealthGuard();
    bool isDizzy() const { return fighter().getFighterState() == vandrel::FS_DIZZY; }
    bool canWalk() { return passesHealthGuard() && !isDizzy(); }
    bool canAttack() { return passesHealthGuard() && target().getHealthLevel() > 0; }
    bool isWalking() const { return fighter().isShowing(vandrel::WALK_MOVE); }

    double distanceTo(vandrel::Vec2 goal) const;
    double distanceToTarget() const { return distanceTo(target().getPosition()); }
    /// A unit vector. A goal on which the fighter stands exactly counts as straight ahead.
    vandrel::Vec2 directionTo(vandrel::Vec2 goal) const;

    /// True when it had to turn.
    bool turnTowards(vandrel::Vec2 goal);
    void faceTarget() { turnTowards(target().getPosition()); }
    void stepTowards(vandrel::Vec2 goal);
    /// Turns in one tick and steps in later ones, once the walk plays.
    void walkTowards(vandrel::Vec2 goal);
    /// Ends the walk, and answers true, when it has brought the fighter within reach of the target.
    bool stopsAtTarget();

    /// Nothing is queued when the fighter has no such move.
    void queueMove(std::string_view name);
    void queueWalk(std::string_view name);
    /// A walk loops, so one that another sequence has left running would keep every other move from starting.
    void endWalk();
    std::vector<const vandrel::GameMove*> attacksWhere(bool (*qualifies)(const vandrel::GameMove&)) const;
    /// Faces the target and, now and then, queues one of the heavier attacks.
    void attackAtRandom();

private:
    platform::Handle<vandrel::FighterActor> _mFighter;
    platform::Handle<vandrel::FighterActor> _mTarget;
    AIEnvironment _mEnvironment;
};

/// Retreats, turns to face the target again and attacks at random; the less health is left, the sooner it retreats
/// again. It goes on with whichever sequence was active when it was left.
class FighterDefensiveState : public FighterAIState {
protected:
    /// A step back to a point left of `stepBackLeftLimit` ends at the edge of the stage.
    FighterDefensiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                          const AIEnvironment& environment, double stepBackLeftLimit);

    static constexpr const char* REVERT_SEQUENCE = "SafeRevertToOffensiveSeq";

private:
    using RetreatPoint = std::optional<vandrel::Vec2>;

    void retreat();
    void stepBack();
    void revert();
    bool isShortOf(RetreatPoint& point, double leftLimit) const;
    bool hasArrived(RetreatPoint& point) const;
    bool hasHealthAtMost(double share) const;

    double _mStepBackLeftLimit;
    RetreatPoint _mRetreatPoint;
    RetreatPoint _mStepBackPoint;
};

} // namespace zorvane
