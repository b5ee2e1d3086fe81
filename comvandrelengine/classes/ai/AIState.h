// A state of an agent, and the sequences that are its steps. One sequence is active, and runs on every tick; it
// stays the active one while the agent is in other states.
#pragma once

#include "comvandrelengine/classes/ai/ITransitionable.h"

#include <memory>
#include <string>
#include <vector>

namespace vandrel {

class AIObject;
class AIState;

class AISequence : public ITransitionable<AISequence> {
public:
    static constexpr std::string_view ClassName = "AISequence";
    using Behaviour = std::function<void()>;

    AISequence(std::string name, AIState& owner, Behaviour behaviour);

    const std::string& getName() const { return _mSequenceName; }
    AIState& getOwner() const { return _mOwner; }
    void execute();

private:
    std::string _mSequenceName;
    AIState& _mOwner;
    Behaviour _mBehaviour;
};

class AIState : public ITransitionable<AIState> {
public:
    static constexpr std::string_view ClassName = "AIState";

    AIState(std::string name, AIObject& owner);
    virtual ~AIState() = default;

    const std::string& getName() const { return _mStateName; }
    AIObject& getOwner() const { return _mOwner; }

    /// The agent enters the state, and leaves it. A derived state supplies both.
    virtual void onBegin();
    virtual void onEnd();

    /// When the name is taken, the sequence that has it stays and is answered.
    AISequence& addSequence(std::string name, AISequence::Behaviour behaviour);
    AISequence* hasSequence(std::string_view name) const;
    AISequence* getActiveSequence() const { return _mActiveSequence; }
    /// An unknown name changes nothing.
    void changeSeqence(std::string_view name);

    /// Runs the active sequence, then its transitions; one that they reach first runs on the next tick. False when
    /// none is active.
    bool onUpdate();

private:
    std::string _mStateName;
    AIObject& _mOwner;
    std::vector<std::unique_ptr<AISequence>> _mStateSequences;
    AISequence* _mActiveSequence = nullptr;
};

} // namespace vandrel
