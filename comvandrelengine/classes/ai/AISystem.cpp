#include "comvandrelengine/classes/ai/AISystem.h"

#include <algorithm>
#include <utility>

namespace vandrel {

void AISystem::finalize() {
    if (std::exchange(_mInitialized, false))
        _mAIObjectInstanceRegistry.clear();
}

AIObject& AISystem::registerAIObject(std::unique_ptr<AIObject> agent) {
    if (AIObject* known = getAIObject(agent->getName()))
        return *known;
    return *_mAIObjectInstanceRegistry.emplace_back(std::move(agent));
}

AIObject* AISystem::getAIObject(std::string_view name) const {
    return findAgent(name).get();
}

bool AISystem::changeAgentState(std::string_view agentName, std::string_view stateName) {
    const std::shared_ptr<AIObject> agent = findAgent(agentName);
    AIState* next = agent ? agent->hasState(stateName) : nullptr;
    if (!next)
        return false;
    if (agent->_mCurrentState)
        agent->_mCurrentState->onEnd();
    agent->_mCurrentState = next;
    next->onBegin();
    return true;
}

void AISystem::updateAgents() {
    if (_mPaused)
        return;
    for (std::size_t i = 0; i < _mAIObjectInstanceRegistry.size(); ++i)
        if (const std::shared_ptr<AIObject> agent = _mAIObjectInstanceRegistry[i]; agent->isEnabled())
            agent->infer();
}

std::shared_ptr<AIObject> AISystem::findAgent(std::string_view name) const {
    const auto found = std::ranges::find(_mAIObjectInstanceRegistry, name, &AIObject::getName);
    return found == _mAIObjectInstanceRegistry.end() ? nullptr : *found;
}

} // namespace vandrel
