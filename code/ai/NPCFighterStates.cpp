/*
 * Sets up a minion's two states: the offensive one swings between walking up and attacking at
 * random, and the defensive one takes its whole behaviour from the shared base.
 */
#include "code/ai/NPCFighterStates.h"

#include "code/ai/AgentNames.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double STEP_BACK_LEFT_LIMIT = 10;

} // namespace

NPCOffensiveState::NPCOffensiveState(std::string name, FighterActor& target, AIObject& agent,
                                     const AIEnvironment& environment)
    : FighterAIState(std::move(name), target, agent, environment) {
    AISequence& approaching = addStep(APPROACH_SEQUENCE, [this] { approach(); });
    AISequence& attacking = addStep(ATTACK_SEQUENCE, [this] { attackAtRandom(); });

    link(approaching, attacking, [this] { return stopsAtTarget(); });
    // Walking stops at 150 but starts again only beyond 250, so small movements of the target do
    // not flip the state: at 200 an attacker goes on attacking and a walker goes on walking.
    link(attacking, approaching, [this] { return distanceToTarget() > GIVE_UP_DISTANCE; });
    changeSeqence(ATTACK_SEQUENCE);
}

// Unlike a boss, a minion steps on in the very tick in which it turns.
void NPCOffensiveState::approach() {
    if (!canWalk() || distanceToTarget() <= APPROACH_DISTANCE)
        return;
    faceTarget();
    queueWalk(WALK_MOVE);
    if (isWalking())
        stepTowards(target().getPosition());
}

NPCDefensiveState::NPCDefensiveState(std::string name, FighterActor& target, AIObject& agent,
                                     const AIEnvironment& environment)
    : FighterDefensiveState(std::move(name), target, agent, environment, STEP_BACK_LEFT_LIMIT) {}

} // namespace zorvane
