// How a minion fights. The battle joins the two states with the transitions between them.
#pragma once

#include "code/ai/FighterAIState.h"

namespace zorvane {

/// Walks up to the target and attacks at random until the target has got away.
class NPCOffensiveState final : public FighterAIState {
public:
    NPCOffensiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                      const AIEnvironment& environment);

    void onBegin() override { changeSeqence(ATTACK_SEQUENCE); }

private:
    void approach();
};

class NPCDefensiveState final : public FighterDefensiveState {
public:
    NPCDefensiveState(std::string name, vandrel::FighterActor& target, vandrel::AIObject& agent,
                      const AIEnvironment& environment);
};

} // namespace zorvane
