// Knows the screens by name and switches between them. A request only records a name; the switch comes in the frame
// in which the current screen's update answers false. The name stays recorded after that switch, so a screen that
// finishes without asking for another starts again one frame later.
#pragma once

#include "comvandrelengine/classes/core/ApplicationState.h"

#include <any>
#include <map>
#include <optional>
#include <vector>

namespace vandrel {

enum ErrorLevel { EL_UNDEFINED = 0, EL_NORMAL = 1, EL_CRITICAL = 2 };

struct ApplicationStateError {
    ErrorLevel level = EL_UNDEFINED;
    std::string info;
};

class ApplicationStateManager : public Subclass<ApplicationStateManager> {
public:
    static constexpr std::string_view ClassName = "ApplicationStateManager";

    /// The caller keeps owning the screen. False when its name is taken.
    bool addState(ApplicationState& state);
    ApplicationState* hasState(std::string_view name) const;
    void removeState(std::string_view name);
    ApplicationState* getCurrentState() const { return _mCurrentState; }

    /// Asks for the next screen; false, changing nothing, when there is none of that name.
    bool setApplicationState(std::string_view name);
    /// Unloads the current screen and makes the named one current at once, as loaded, without loading it.
    bool setApplicationStateHardSwitch(std::string_view name);

    void updateCurrentState();
    void pause() { _mIsPaused = true; }
    void resume() { _mIsPaused = false; }

    /// A flag kept for whoever asks; switching works the same either way.
    void setAutoSwitching(bool enabled) { _mAutoSwitchState = enabled; }
    bool isAutoSwitching() const { return _mAutoSwitchState; }

    void setSharedData(std::any value) { _mSharedDataForState = std::move(value); }
    const std::any& getSharedData() const { return _mSharedDataForState; }
    void setStateErrorInfo(ErrorLevel level, std::string info);
    std::vector<ApplicationStateError> getStateList() const { return _mStateErrorRegistry; }

private:
    void leaveCurrentState();
    void loadPendingState();

    std::map<std::string, ApplicationState*, std::less<>> _mApplicationStateList;
    ApplicationState* _mCurrentState = nullptr;
    std::optional<std::string> _mCallToSetState;
    bool _mIsPaused = false;
    bool _mAutoSwitchState = false;
    std::any _mSharedDataForState;
    std::vector<ApplicationStateError> _mStateErrorRegistry;
};

} // namespace vandrel
