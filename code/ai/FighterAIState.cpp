/*
 * Gives fighters the steps their fighting is made of: walking, facing the target, choosing attacks
 * and falling back. A state is a set of sequences joined by conditions that look at distance,
 * health and the move being shown. The steps here ask the health guard before they act, then move
 * the fighter directly or queue moves for it. The defensive state also remembers a point to fall
 * back to, set by the step that walks there and cleared by the condition that ends the walk.
 */
#include "code/ai/FighterAIState.h"

#include "code/sheets/World.h"
#include "comvandrelengine/classes/core/FrameStep.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr int LUCKY_NUMBER = 2;
constexpr int ATTACK_ODDS = 30;
constexpr double LIGHT_ATTACK_DAMAGE = 10;

constexpr double RETREAT_LENGTH = 150;
constexpr double ARRIVAL_TOLERANCE = 10;
constexpr double RETREAT_LEFT_EDGE = 10;
constexpr double RETREAT_RIGHT_LIMIT = W - 100;
constexpr double RETREAT_RIGHT_EDGE = W - 50;
constexpr double RETREAT_HEALTH_SHARE = 0.05;
constexpr double STEP_BACK_HEALTH_SHARE = 0.1;

} // namespace

// Odds of 30 give one chance in 30 at difficulty 1 and one in 7 at difficulty 4, as 7.5 is cut to
// 7. The range never shrinks below 1 to 2, since the winning number has to stay in it.
bool AIEnvironment::roll(int odds) const {
    return random.between(1, std::max(static_cast<int>(odds / difficulty), LUCKY_NUMBER)) == LUCKY_NUMBER;
}

FighterAIState::FighterAIState(std::string name, FighterActor& target, AIObject& agent,
                               const AIEnvironment& environment)
    : AIState(std::move(name), agent), _mFighter(dynamic_cast<FighterActor*>(agent.getActor())), _mTarget(target),
      _mEnvironment(environment) {}

// The handle is tested on each run, because target() dereferences it without a check and the
// target may be gone by then.
AISequence& FighterAIState::addStep(std::string name, AISequence::Behaviour behaviour) {
    return addSequence(std::move(name), [this, behaviour = std::move(behaviour)] {
        if (_mTarget)
            behaviour();
    });
}

void FighterAIState::link(AISequence& from, AISequence& to, TransitionCondition condition) {
    from.spawnTransition(to, [this, condition = std::move(condition)] { return _mTarget && condition(); });
}

bool FighterAIState::passesHealthGuard() {
    if (fighter().getHealthLevel() > 0)
        return true;
    getOwner().enable(false);
    return false;
}

double FighterAIState::distanceTo(Vec2 goal) const {
    return EngineMath::distance(fighter().getPosition(), goal);
}

Vec2 FighterAIState::directionTo(Vec2 goal) const {
    return distanceTo(goal) > 0 ? EngineMath::normalize(goal - fighter().getPosition()) : fighter().forward(1);
}

bool FighterAIState::turnTowards(Vec2 goal) {
    // The two x parts have opposite signs only when the goal lies behind; a goal straight above or
    // below gives 0 and causes no turn.
    const bool isBehind = directionTo(goal).x * fighter().forward(1).x < 0;
    if (isBehind)
        fighter().setFacingDirection(opposite(fighter().getFacingDirection()));
    return isBehind;
}

void FighterAIState::stepTowards(Vec2 goal) {
    // Only x changes, so a goal at another height shortens the step: a direction of (0.6, 0.8)
    // covers 0.6 of the full stride.
    fighter().translate({directionTo(goal).x * fighter().WalkSpeed * FRAME_STEP, 0});
}

void FighterAIState::walkTowards(Vec2 goal) {
    if (!turnTowards(goal) && isWalking())
        stepTowards(goal);
    queueWalk(WALK_MOVE);
}

bool FighterAIState::stopsAtTarget() {
    if (distanceToTarget() > APPROACH_DISTANCE || !isWalking())
        return false;
    fighter().pauseAnimation();
    return true;
}

void FighterAIState::queueMove(std::string_view name) {
    if (const GameMove* move = fighter().getActorMoves().hasMove(name))
        fighter().addToMoveQueue(*move);
}

void FighterAIState::queueWalk(std::string_view name) {
    if (fighter().isShowing(name))
        return;
    endWalk();
    queueMove(name);
}

void FighterAIState::endWalk() {
    if (isWalking() || fighter().isShowing(WALK_BACK_MOVE))
        fighter().pauseAnimation();
}

std::vector<const GameMove*> FighterAIState::attacksWhere(bool (*qualifies)(const GameMove&)) const {
    std::vector<const GameMove*> attacks;
    for (const GameMove* move : fighter().getActorMoves().getMovesRegistry())
        if (move->getMoveType() == ATTACK_MOVE && qualifies(*move))
            attacks.push_back(move);
    return attacks;
}

void FighterAIState::attackAtRandom() {
    if (!canAttack())
        return;
    endWalk();
    const auto attacks =
        attacksWhere([](const GameMove& move) { return move.getDamageEffect() > LIGHT_ATTACK_DAMAGE; });
    faceTarget();
    if (!attacks.empty() && _mEnvironment.roll(ATTACK_ODDS))
        fighter().addToMoveQueue(*_mEnvironment.random.pick(attacks));
}

FighterDefensiveState::FighterDefensiveState(std::string name, FighterActor& target, AIObject& agent,
                                             const AIEnvironment& environment, double stepBackLeftLimit)
    : FighterAIState(std::move(name), target, agent, environment), _mStepBackLeftLimit(stepBackLeftLimit) {
    AISequence& retreating = addStep("Defensive_NavSeq", [this] { retreat(); });
    AISequence& attacking = addStep("Defensive_ExecMoveSeq", [this] { attackAtRandom(); });
    AISequence& steppingBack = addStep("Defensive_StepBackNavSeq", [this] { stepBack(); });
    AISequence& reverting = addStep(REVERT_SEQUENCE, [this] { revert(); });

    link(retreating, reverting, [this] { return hasArrived(_mRetreatPoint); });
    link(steppingBack, reverting, [this] { return hasArrived(_mStepBackPoint); });
    // With 200 health to start with, stepping back is due at 20 or less and retreating at 10 or
    // less, where both conditions hold.
    link(attacking, retreating, [this] { return hasHealthAtMost(RETREAT_HEALTH_SHARE); });
    link(attacking, steppingBack, [this] { return hasHealthAtMost(STEP_BACK_HEALTH_SHARE); });
    link(reverting, attacking, [] { return true; });
    changeSeqence(retreating.getName());
}

void FighterDefensiveState::retreat() {
    if (canWalk() && isShortOf(_mRetreatPoint, 0))
        walkTowards(*_mRetreatPoint);
}

void FighterDefensiveState::stepBack() {
    if (!canWalk() || target().isShowing(WALK_MOVE) || !isShortOf(_mStepBackPoint, _mStepBackLeftLimit))
        return;
    // Steps without turning, so the fighter backs away facing as it did, whereas a retreat turns
    // its back to the target.
    stepTowards(*_mStepBackPoint);
    queueWalk(WALK_BACK_MOVE);
}

void FighterDefensiveState::revert() {
    if (!passesHealthGuard())
        return;
    faceTarget();
    endWalk();
}

// Chooses the point if there is none yet; it then stays until the fighter gets there.
bool FighterDefensiveState::isShortOf(RetreatPoint& point, double leftLimit) const {
    if (!point) {
        // A fighter at x 100 with its target at 200 on the same height gets -1 here and a point at
        // -50, which lies past a left limit of 0 and becomes 10. On the right, a point past W -
        // 100 is moved to W - 50.
        const double away = -directionTo(target().getPosition()).x;
        point = fighter().getPosition() + Vec2{away * RETREAT_LENGTH, 0};
        if (away < 0 && point->x < leftLimit)
            point->x = RETREAT_LEFT_EDGE;
        else if (away > 0 && point->x > RETREAT_RIGHT_LIMIT)
            point->x = RETREAT_RIGHT_EDGE;
    }
    return distanceTo(*point) > ARRIVAL_TOLERANCE;
}

bool FighterDefensiveState::hasArrived(RetreatPoint& point) const {
    if (!point || distanceTo(*point) > ARRIVAL_TOLERANCE)
        return false;
    // Forgetting the point makes the next retreat choose a new one from where the two fighters
    // stand then.
    point.reset();
    return true;
}

bool FighterDefensiveState::hasHealthAtMost(double share) const {
    return fighter().getHealthLevel() <= share * fighter().getInitialHealthLevel();
}

} // namespace zorvane
