/*
 * Drives AI agents by hand through engine.ai and checks the order of what they do. States,
 * sequences and transition conditions push strings into the fixture's one events vector, so a
 * single list shows who ran and when. An agent's update runs the active sequence of its current
 * state, then asks that sequence's transitions, then the state's own. Later tests end the AI
 * system from inside a running agent and build states and sequences that lack a name or behaviour.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

class NotingState final : public AIState {
public:
    NotingState(std::string name, AIObject& owner, std::vector<std::string>& events)
        : AIState(std::move(name), owner), _mEvents(events) {
        // A new state starts out with one sequence of its own name, so a tick in it notes that
        // name.
        changeSeqence(addNoting(getName()).getName());
    }

    AISequence& addNoting(const std::string& name) {
        return addSequence(name, [this, name] { _mEvents.push_back(name); });
    }
    void onBegin() override { _mEvents.push_back("begin " + getName()); }
    void onEnd() override {
        // Runs before the note, so a test can end the system while onEnd still needs this state
        // and its name.
        whileEnding();
        _mEvents.push_back("end " + getName());
    }

    std::function<void()> whileEnding = [] {};

private:
    std::vector<std::string>& _mEvents;
};

class Agents : public EngineTest {
protected:
    Agents() { engine.ai.initialize(); }

    NotingState& addState(AIObject& agent, std::string name) {
        // The cast holds only because addState hands back the state just given to it.
        return static_cast<NotingState&>(agent.addState(std::make_unique<NotingState>(std::move(name), agent, events)));
    }

    /// An agent in a state of its own name.
    NotingState& addAgent(const std::string& name) {
        AIObject& agent = engine.ai.registerAIObject(std::make_unique<AIObject>(engine.ai, name, addObject(name)));
        NotingState& state = addState(agent, name);
        agent.changeState(name);
        return state;
    }

    TransitionCondition asking(const std::string& question, bool answer) {
        return [this, question, answer] {
            events.push_back(question);
            return answer;
        };
    }

    // Notes made before the tick, such as the begin from addAgent, are dropped.
    std::vector<std::string> think() {
        events.clear();
        engine.ai.updateAgents();
        return events;
    }
};

TEST_F(Agents, ATickRunsTheSequenceThenTakesTheFirstTransitionsThatPass) {
    NotingState& hunt = addAgent("hunt");
    NotingState& flee = addState(hunt.getOwner(), "flee");
    AISequence& first = *hunt.getActiveSequence();
    AISequence& pounce = hunt.addNoting("pounce");
    // An empty condition does not pass: the sequence goes on to ask "bored?".
    first.spawnTransition(first, {});
    first.spawnTransition(first, asking("bored?", false));
    first.spawnTransition(pounce, asking("near?", true));
    first.spawnTransition(first, asking("never asked", true));
    hunt.spawnTransition(flee, asking("hurt?", true));

    EXPECT_THAT(think(), ElementsAre("hunt", "bored?", "near?", "hurt?", "end hunt", "begin flee"));
    EXPECT_THAT(think(), ElementsAre("flee"));
    // The change to pounce counted, although the same tick then left hunt for flee.
    EXPECT_EQ(hunt.getActiveSequence(), &pounce);
}

TEST_F(Agents, OnlyEnabledAgentsWithAnActorThinkInTheOrderOfTheirComing) {
    for (const char* name : {"zulu", "masai", "mummy", "ashanti"})
        addAgent(name);
    engine.ai.getAIObject("masai")->enable(false);
    scene.removeFromScene(*scene.getGameObjectByName("mummy"));
    host.tick();
    EXPECT_THAT(think(), ElementsAre("zulu", "ashanti"));

    engine.ai.pause();
    EXPECT_THAT(think(), IsEmpty());
    // Neither the pause nor being disabled blocks a change by name. An unknown state gives false;
    // the state the agent is already in is ended and begun again.
    EXPECT_FALSE(engine.ai.changeAgentState("masai", "asleep"));
    EXPECT_TRUE(engine.ai.changeAgentState("masai", "masai"));
    EXPECT_THAT(events, ElementsAre("end masai", "begin masai"));
}

TEST_F(Agents, AnAgentMayEndTheWholeSystem) {
    NotingState& quitter = addAgent("quitter");
    addAgent("bystander");
    quitter.changeSeqence(quitter.addSequence("quit", [this] { engine.ai.finalize(); }).getName());
    // After the finalize this transition is still asked, but its yes ends no state and bystander
    // gets no turn.
    quitter.spawnTransition(quitter, asking("again?", true));
    EXPECT_THAT(think(), ElementsAre("again?"));

    engine.ai.initialize();
    addAgent("leaver").whileEnding = [this] { engine.ai.finalize(); };
    EXPECT_TRUE(engine.ai.changeAgentState("leaver", "leaver"));
    EXPECT_EQ(engine.ai.getAIObject("leaver"), nullptr);
}

TEST_F(Agents, StatesAndSequencesNeedNamesAndBehaviour) {
    NotingState& hunt = addAgent("hunt");
    AIObject& agent = hunt.getOwner();
    EXPECT_ERROR(AIState("", agent), "AIStateNewInstanceException: Unable to create AIState");
    EXPECT_ERROR(hunt.addNoting(""), "AISequenceNewInstanceException: Unable to create AISequence");
    // The empty function is accepted here and fails only when executed.
    EXPECT_ERROR(hunt.addSequence("idle", {}).execute(),
                 "AISequence:execute virtual method must be implemented by derived type! idle");
    agent.addState(std::make_unique<AIState>("bare", agent));
    EXPECT_ERROR(agent.changeState("bare"), "AIState:onBegin virtual method must be implemented by derived type! bare");
}

} // namespace
} // namespace vandrel
