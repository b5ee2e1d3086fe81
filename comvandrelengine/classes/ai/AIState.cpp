#include "comvandrelengine/classes/ai/AIState.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace vandrel {

AISequence::AISequence(std::string name, AIState& owner, Behaviour behaviour)
    : _mSequenceName(std::move(name)), _mOwner(owner), _mBehaviour(std::move(behaviour)) {
    if (_mSequenceName.empty())
        throw EngineError("AISequenceNewInstanceException: Unable to create AISequence");
}

void AISequence::execute() {
    if (!_mBehaviour)
        throw EngineError("AISequence:execute virtual method must be implemented by derived type! " + _mSequenceName);
    _mBehaviour();
}

AIState::AIState(std::string name, AIObject& owner) : _mStateName(std::move(name)), _mOwner(owner) {
    if (_mStateName.empty())
        throw EngineError("AIStateNewInstanceException: Unable to create AIState");
}

void AIState::onBegin() {
    throw EngineError("AIState:onBegin virtual method must be implemented by derived type! " + _mStateName);
}

void AIState::onEnd() {
    throw EngineError("AIState:onEnd virtual method must be implemented by derived type! " + _mStateName);
}

AISequence& AIState::addSequence(std::string name, AISequence::Behaviour behaviour) {
    if (AISequence* known = hasSequence(name))
        return *known;
    return *_mStateSequences.emplace_back(std::make_unique<AISequence>(std::move(name), *this, std::move(behaviour)));
}

AISequence* AIState::hasSequence(std::string_view name) const {
    const auto found = std::ranges::find(_mStateSequences, name, &AISequence::getName);
    return found == _mStateSequences.end() ? nullptr : found->get();
}

void AIState::changeSeqence(std::string_view name) {
    if (AISequence* sequence = hasSequence(name))
        _mActiveSequence = sequence;
}

bool AIState::onUpdate() {
    AISequence* running = _mActiveSequence;
    if (!running)
        return false;
    running->execute();
    if (AISequence* next = running->findNext())
        _mActiveSequence = next;
    return true;
}

} // namespace vandrel
