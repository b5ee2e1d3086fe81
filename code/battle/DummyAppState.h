// The relay. A screen cannot switch to itself within a frame, so the battle leaves through this one, which passes on
// to the screen that it has been told.
#pragma once

#include "comvandrelengine/classes/core/ApplicationStateManager.h"

namespace zorvane {

class DummyAppState final : public vandrel::ApplicationState {
public:
    DummyAppState();

    /// Asks `states` for the relay, which in its first update asks for `screen`.
    void relayTo(vandrel::ApplicationStateManager& states, std::string_view screen);

    bool onLoadState() override { return true; }
    bool onUpdateState() override;
    bool onUnloadState() override { return true; }

private:
    vandrel::ApplicationStateManager* _mStates = nullptr;
    std::string _mChangeState;
};

} // namespace zorvane
