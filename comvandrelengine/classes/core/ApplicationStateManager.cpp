/*
 * Gives the current screen one frame at a time and moves on to the requested one when it is done.
 * The loaded flag decides what a frame does: a loaded screen is updated, otherwise a pending
 * request is loaded. Screens are held by plain pointer, so each must exist for as long as it is
 * listed or current.
 */
#include "comvandrelengine/classes/core/ApplicationStateManager.h"

namespace vandrel {

bool ApplicationStateManager::addState(ApplicationState& state) {
    return _mApplicationStateList.emplace(state.getName(), &state).second;
}

ApplicationState* ApplicationStateManager::hasState(std::string_view name) const {
    const auto found = _mApplicationStateList.find(name);
    return found == _mApplicationStateList.end() ? nullptr : found->second;
}

void ApplicationStateManager::removeState(std::string_view name) {
    _mApplicationStateList.erase(std::string(name));
}

bool ApplicationStateManager::setApplicationState(std::string_view name) {
    if (!hasState(name))
        return false;
    _mCallToSetState = name;
    return true;
}

bool ApplicationStateManager::setApplicationStateHardSwitch(std::string_view name) {
    ApplicationState* next = hasState(name);
    if (!next)
        return false;
    if (_mCurrentState && _mCurrentState->_mIsLoaded)
        _mCurrentState->_mIsLoaded = !_mCurrentState->onUnloadState();
    _mCurrentState = next;
    // An older request would otherwise take effect when this screen finishes.
    _mCallToSetState.reset();
    next->_mIsLoaded = true;
    return true;
}

void ApplicationStateManager::updateCurrentState() {
    if (_mIsPaused)
        return;
    if (_mCurrentState && _mCurrentState->_mIsLoaded) {
        if (!_mCurrentState->onUpdateState())
            leaveCurrentState();
    } else if (_mCallToSetState) {
        loadPendingState();
    }
}

void ApplicationStateManager::setStateErrorInfo(ErrorLevel level, std::string info) {
    _mStateErrorRegistry.push_back({level, std::move(info)});
}

// Unloading comes before the next load. If that load fails, the finished screen stays current, and
// once it is unloaded the following frame tries again through loadPendingState().
void ApplicationStateManager::leaveCurrentState() {
    ApplicationState& finished = *_mCurrentState;
    finished._mIsLoaded = !finished.onUnloadState();

    ApplicationState* next = _mCallToSetState ? hasState(*_mCallToSetState) : nullptr;
    if (!next || next == &finished)
        return;
    next->_mIsLoaded = next->onLoadState();
    if (next->_mIsLoaded)
        _mCurrentState = next;
}

void ApplicationStateManager::loadPendingState() {
    ApplicationState* next = _mCurrentState = hasState(*_mCallToSetState);
    if (!next)
        return;
    // Cleared before the load, so a request made inside onLoadState() is kept. A failed load
    // leaves no current screen and no retry until the next request.
    _mCallToSetState.reset();
    next->_mIsLoaded = next->onLoadState();
    if (!next->_mIsLoaded)
        _mCurrentState = nullptr;
}

} // namespace vandrel
