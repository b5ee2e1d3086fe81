// One screen of the game. It lives for the whole run and is loaded and unloaded many times.
#pragma once

#include "comvandrelengine/classes/core/GameFrameworkObject.h"

#include <string>

namespace vandrel {

class ApplicationState : public Subclass<ApplicationState> {
public:
    static constexpr std::string_view ClassName = "ApplicationState";

    explicit ApplicationState(std::string_view name) : _mName(name) {}
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    const std::string& getName() const { return _mName; }
    bool isLoaded() const { return _mIsLoaded; }

    /// Builds the screen; true when it is loaded.
    virtual bool onLoadState();
    /// One frame; false when the screen is finished.
    virtual bool onUpdateState();
    /// Tears the screen down; true when it is unloaded.
    virtual bool onUnloadState();

private:
    friend class ApplicationStateManager;

    std::string _mName;
    bool _mIsLoaded = false;
};

} // namespace vandrel
