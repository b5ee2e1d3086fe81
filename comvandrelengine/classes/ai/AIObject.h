// An agent: it drives one actor through the named states that it owns. It does nothing once its actor is gone.
#pragma once

#include "comvandrelengine/classes/ai/AIState.h"
#include "comvandrelengine/classes/scene/GameObject.h"

namespace vandrel {

class AISystem;

class AIObject {
public:
    static constexpr std::string_view ClassName = "AIObject";

    /// It starts enabled and without a state, and is not registered yet.
    AIObject(AISystem& system, std::string name, GameObject& actor);
    AIObject(const AIObject&) = delete;
    AIObject& operator=(const AIObject&) = delete;

    const std::string& getName() const { return _mName; }
    GameObject* getActor() const { return _mOwnerActor.get(); }

    /// A disabled agent keeps its state, and goes on from there.
    bool isEnabled() const { return _mActive; }
    void enable(bool enabled) { _mActive = enabled; }

    /// When the name is taken, the state that has it stays and is answered.
    AIState& addState(std::unique_ptr<AIState> state);
    AIState* hasState(std::string_view name) const;
    AIState* getCurrentState() const { return _mCurrentState; }
    /// Goes through the system, so it is false for an agent that is not registered, as for an unknown state.
    bool changeState(std::string_view name);

    /// One tick: the current state's update, then its transitions.
    void infer();

private:
    friend class AISystem;

    AISystem& _mSystem;
    std::string _mName;
    platform::Handle<GameObject> _mOwnerActor;
    std::vector<std::unique_ptr<AIState>> _mAIStateList;
    AIState* _mCurrentState = nullptr;
    bool _mActive = true;
};

} // namespace vandrel
