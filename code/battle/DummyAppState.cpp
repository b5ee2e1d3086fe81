/*
 * Stores a target screen, switches to itself, and on update hands control to that target.
 */
#include "code/battle/DummyAppState.h"

#include "code/shell/ScreenNames.h"

namespace zorvane {

DummyAppState::DummyAppState() : ApplicationState(screens::RELAY) {}

void DummyAppState::relayTo(vandrel::ApplicationStateManager& states, std::string_view screen) {
    _mStates = &states;
    _mChangeState = screen;
    states.setApplicationState(getName());
}

bool DummyAppState::onUpdateState() {
    // A refused switch keeps this screen running with its target intact, so the next update asks
    // again.
    if (!_mStates || !_mStates->setApplicationState(_mChangeState))
        return true;
    _mChangeState.clear();
    return false;
}

} // namespace zorvane
