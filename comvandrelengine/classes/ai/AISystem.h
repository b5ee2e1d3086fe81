// Owns the agents, and ticks the enabled ones in the order in which they were registered.
#pragma once

#include "comvandrelengine/classes/ai/AIObject.h"

namespace vandrel {

class AISystem {
public:
    static constexpr std::string_view ClassName = "AISystem";

    void initialize() { _mInitialized = true; }
    /// Drops every agent, if it was initialised. It stays paused if it was.
    void finalize();

    /// When the name is taken, the agent that has it stays and is answered.
    AIObject& registerAIObject(std::unique_ptr<AIObject> agent);
    AIObject* getAIObject(std::string_view name) const;
    /// Acts at once, also on an agent that is disabled or paused, and also when the state is the current one.
    bool changeAgentState(std::string_view agentName, std::string_view stateName);

    void updateAgents();
    void pause() { _mPaused = true; }
    void resume() { _mPaused = false; }
    bool isPaused() const { return _mPaused; }

private:
    std::shared_ptr<AIObject> findAgent(std::string_view name) const;

    /// Shared only with a running call, which keeps an agent whole should its own behaviour finalise the system.
    std::vector<std::shared_ptr<AIObject>> _mAIObjectInstanceRegistry;
    bool _mInitialized = false;
    bool _mPaused = false;
};

} // namespace vandrel
