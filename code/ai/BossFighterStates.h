// How a stage boss fights. The battle joins the three states with the transitions between them.
#pragma once

#include "code/ai/FighterAIState.h"

namespace zorvane {

/// Does nothing itself: it is where the transitions decide between the other two.
class BossCognitiveState final : public FighterAIState {
public:
    BossCognitiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                       const AIEnvironment& environment);
};

/// Walks up and queues an attack on nearly every tick, leaving it to the fighter to start what fits. It dashes,
/// follows up combos, and blocks when it has been hit.
class BossOffensiveState final : public FighterAIState {
public:
    BossOffensiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                       const AIEnvironment& environment);

private:
    void approach();
    void attack();
    bool rollsDash() const;
    void queueAttack(const vandrel::GameMove& move);
    void followUpCombo();
    bool leavesBlock();
    bool leavesCombo();

    bool _mRunningComboMove = false;
    bool _mComboMoveComplete = false;
};

/// Blocks first, on every entry, and then defends itself as a minion does.
class BossDefensiveState final : public FighterDefensiveState {
public:
    BossDefensiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                       const AIEnvironment& environment);

    void onEnd() override;

private:
    bool leavesBlock();
};

} // namespace zorvane
