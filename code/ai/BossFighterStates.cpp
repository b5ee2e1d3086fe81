#include "code/ai/BossFighterStates.h"

#include "code/ai/AgentNames.h"
#include "code/sheets/World.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const char* DEFENSIVE_BLOCK_SEQUENCE = "Defensive_BlockSeq";

/// The boss dashes when a roll of this many sides is divisible by the divisor of its difficulty.
constexpr int DASH_ROLL_SIDES = 15;
constexpr std::array DASH_DIVISORS{15, 7, 6, 5, 3};
constexpr double DASH_DIVISORS_PER_LEVEL = 0.8;

constexpr double LEAST_ATTACK_DAMAGE = 8;
constexpr int COMBO_ODDS = 20;
constexpr int SUPER_MOVE_FALLBACK_ODDS = 10;
constexpr std::array SUPER_MOVE_FALLBACKS{"KICK", "PUNCH"};
constexpr int BLOCK_RELEASE_ODDS = 10;

void block(FighterActor& boss) {
    const GameMove* move = boss.getActorMoves().hasMove(BLOCK_MOVE);
    if (move && boss.getFighterState() != FS_DEFENCE)
        boss.addToMoveQueue(*move);
}

/// A block's animation loops, so one that started or went on after its sequence would hold the boss for good.
void lowerGuard(FighterActor& boss) {
    const GameMove* move = boss.getActorMoves().hasMove(BLOCK_MOVE);
    if (move && boss.getFighterState() == FS_STANCE)
        boss.removeFromMoveQueue(*move);
    else if (boss.getFighterState() == FS_DEFENCE)
        boss.pauseAnimation();
}

/// A super move that the boss cannot afford holds back its whole queue, for minutes if no blow can reach it.
bool waitsForRageOffScreen(const FighterActor& boss) {
    const double x = boss.getPosition().x;
    return (x < 0 || x > W) && !boss.getMoveQueue().empty() &&
           boss.getDexterityLevel() < boss.getMoveQueue().front()->getLeastDexterityLevel();
}

void endBlock(FighterActor& boss) {
    lowerGuard(boss);
    // A boss that was knocked out behind its guard must not freeze in its fall.
    if (!boss.isKnockedOut())
        boss.pauseAnimation();
}

/// A block is of no use with the back to the attacker, and the boss does not hold one for ever.
bool dropsGuard(const FighterActor& boss, const FighterActor& target, const AIEnvironment& environment) {
    return boss.getFacingDirection() == target.getFacingDirection() || environment.roll(BLOCK_RELEASE_ODDS);
}

} // namespace

BossCognitiveState::BossCognitiveState(std::string name, FighterActor& target, AIObject& agent,
                                       const AIEnvironment& environment)
    : FighterAIState(std::move(name), target, agent, environment) {
    changeSeqence(addStep("CognitionSequence", [] {}).getName());
}

BossOffensiveState::BossOffensiveState(std::string name, FighterActor& target, AIObject& agent,
                                       const AIEnvironment& environment)
    : FighterAIState(std::move(name), target, agent, environment) {
    AISequence& approaching = addStep(APPROACH_SEQUENCE, [this] { approach(); });
    AISequence& attacking = addStep(ATTACK_SEQUENCE, [this] { attack(); });
    AISequence& blocking = addStep("Offensive_BlockSeq", [this] { block(fighter()); });
    AISequence& followingUp = addStep("Offensive_ComboExectionSeq", [this] { followUpCombo(); });

    link(blocking, attacking, [this] { return leavesBlock(); });
    link(followingUp, attacking, [this] { return leavesCombo(); });
    link(approaching, attacking, [this] { return stopsAtTarget(); });
    link(approaching, blocking, [this, &console = environment.console] {
        if (isDizzy())
            console.print("Moving to block");
        return isDizzy();
    });
    link(attacking, approaching, [this] { return distanceToTarget() > GIVE_UP_DISTANCE; });
    link(attacking, followingUp, [this] { return std::exchange(_mRunningComboMove, false); });
    link(attacking, blocking, [this] { return isDizzy(); });
    changeSeqence(ATTACK_SEQUENCE);
}

void BossOffensiveState::approach() {
    if (!canWalk() || distanceToTarget() <= APPROACH_DISTANCE)
        return;
    // Going back to the stance empties the queue.
    if (waitsForRageOffScreen(fighter()))
        fighter().pauseAnimation();
    walkTowards(target().getPosition());
}

void BossOffensiveState::attack() {
    if (!canAttack())
        return;
    endWalk();
    if (rollsDash()) {
        queueMove("DASHFRONT");
        return;
    }
    const auto attacks = attacksWhere([](const GameMove& move) {
        return move.getDamageEffect() >= LEAST_ATTACK_DAMAGE && !move.isInitiatedOnlyByCombo();
    });
    faceTarget();
    if (!attacks.empty())
        queueAttack(*environment().random.pick(attacks));
}

bool BossOffensiveState::rollsDash() const {
    const int index = static_cast<int>(DASH_DIVISORS_PER_LEVEL * (environment().difficulty - 1));
    const int divisor = DASH_DIVISORS[std::clamp<int>(index, 0, DASH_DIVISORS.size() - 1)];
    return environment().random.between(1, DASH_ROLL_SIDES) % divisor == 0;
}

void BossOffensiveState::queueAttack(const GameMove& move) {
    FighterActor& boss = fighter();
    if (move.isComboMove() && environment().roll(COMBO_ODDS)) {
        _mRunningComboMove = true;
    } else if (move.getMoveName() == "SUPERMOVE" && boss.getHealthLevel() != boss.getInitialHealthLevel()) {
        const GameMove* fallback = boss.getActorMoves().hasMove(environment().random.pick(SUPER_MOVE_FALLBACKS));
        if (fallback && environment().roll(SUPER_MOVE_FALLBACK_ODDS))
            boss.addToMoveQueue(*fallback);
        return;
    }
    boss.addToMoveQueue(move);
}

void BossOffensiveState::followUpCombo() {
    const GameMove* combo = fighter().getActiveMove();
    if (isDizzy() || !combo || !combo->isComboMove())
        return;
    // A step is queued only once: a copy left behind would break the chain, which would then start over for ever.
    const GameMove* step = combo->getComboStepAfter(fighter()._getPrevExecuteComboFollow());
    if (!step)
        _mComboMoveComplete = true;
    else if (std::ranges::count(fighter().getMoveQueue(), step) == 0)
        fighter().addToMoveQueue(*step);
}

bool BossOffensiveState::leavesBlock() {
    if (target().getFighterState() == FS_ACTION && !dropsGuard(fighter(), target(), environment()))
        return false;
    endBlock(fighter());
    return true;
}

bool BossOffensiveState::leavesCombo() {
    return std::exchange(_mComboMoveComplete, false) || isDizzy() || fighter().getFighterState() == FS_STANCE;
}

BossDefensiveState::BossDefensiveState(std::string name, FighterActor& target, AIObject& agent,
                                       const AIEnvironment& environment)
    : FighterDefensiveState(std::move(name), target, agent, environment, 0) {
    AISequence& blocking = addStep(DEFENSIVE_BLOCK_SEQUENCE, [this] { block(fighter()); });
    link(blocking, *hasSequence(REVERT_SEQUENCE), [this] { return leavesBlock(); });
    changeSeqence(DEFENSIVE_BLOCK_SEQUENCE);
}

void BossDefensiveState::onEnd() {
    if (getOwner().getActor())
        lowerGuard(fighter());
    changeSeqence(DEFENSIVE_BLOCK_SEQUENCE);
}

bool BossDefensiveState::leavesBlock() {
    environment().console.print("Defensive block");
    const bool feelsSafe = target().getFighterState() != FS_ACTION && environment().random.between(1, 2) == 2;
    if (!feelsSafe && !dropsGuard(fighter(), target(), environment()))
        return false;
    endBlock(fighter());
    // Any other move needs its stop callback: a super move that a hit cut short has a stage to put back.
    if (const GameMove* move = fighter().getActiveMove(); move && move->isGuard())
        fighter().clearActiveMove();
    return true;
}

} // namespace zorvane
