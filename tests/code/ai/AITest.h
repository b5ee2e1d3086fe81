// A fight in which an agent drives the foe against a hero who stands still.
#pragma once

#include "code/ai/AgentNames.h"
#include "code/ai/FighterAIState.h"
#include "tests/support/TestFight.h"

#include <gmock/gmock.h>

namespace zorvane {

class AITest : public testing::Test, public support::TestFight {
protected:
    static constexpr double LONG_ENOUGH = 20'000;

    /// Gives the agent a new state, and enters it.
    template <class State>
    State& enter(double difficulty = 1) {
        const std::string name = "State" + std::to_string(++_mStateCount);
        const AIEnvironment environment{engine.platform.random(), engine.platform.console(), difficulty};
        vandrel::AIState& state = agent.addState(std::make_unique<State>(name, hero, agent, environment));
        agent.changeState(name);
        return static_cast<State&>(state);
    }

    const std::string& sequence() const { return agent.getCurrentState()->getActiveSequence()->getName(); }
    bool runUntilSequence(std::string_view name) {
        return host.runUntil([&] { return sequence() == name; }, LONG_ENOUGH);
    }
    double foeX() const { return foe.getPosition().x; }

    /// How often each move is queued when only the agent runs, held to its present sequence.
    std::map<std::string, int> tally(int ticks) {
        const std::string held = sequence();
        const std::size_t before = foe.getMoveQueue().size();
        for (int tick = 0; tick < ticks; ++tick) {
            engine.ai.updateAgents();
            agent.getCurrentState()->changeSeqence(held);
        }
        std::map<std::string, int> counts;
        for (std::size_t i = before; i < foe.getMoveQueue().size(); ++i)
            ++counts[foe.getMoveQueue()[i]->getMoveName()];
        return counts;
    }

    vandrel::AIObject& agent =
        engine.ai.registerAIObject(std::make_unique<vandrel::AIObject>(engine.ai, agentNameOf(foe), foe));

private:
    int _mStateCount = 0;
};

} // namespace zorvane
