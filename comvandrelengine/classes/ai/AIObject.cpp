#include "comvandrelengine/classes/ai/AIObject.h"

#include "comvandrelengine/classes/ai/AISystem.h"
#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace vandrel {

AIObject::AIObject(AISystem& system, std::string name, GameObject& actor)
    : _mSystem(system), _mName(std::move(name)), _mOwnerActor(actor) {
    if (!_mOwnerActor)
        throw EngineError("AIObjectNewInstanceException: Unable to create instance of AIObject!");
}

AIState& AIObject::addState(std::unique_ptr<AIState> state) {
    if (AIState* known = hasState(state->getName()))
        return *known;
    return *_mAIStateList.emplace_back(std::move(state));
}

AIState* AIObject::hasState(std::string_view name) const {
    const auto found = std::ranges::find(_mAIStateList, name, &AIState::getName);
    return found == _mAIStateList.end() ? nullptr : found->get();
}

bool AIObject::changeState(std::string_view name) {
    return _mSystem.changeAgentState(_mName, name);
}

void AIObject::infer() {
    if (!_mCurrentState || !_mOwnerActor)
        return;
    _mCurrentState->onUpdate();
    if (const AIState* next = _mCurrentState->findNext())
        changeState(next->getName());
}

} // namespace vandrel
