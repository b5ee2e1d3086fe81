// An empty screen that nothing asks for: the battle shows the game-over picture itself.
#pragma once

#include "code/shell/ScreenNames.h"
#include "comvandrelengine/classes/core/ApplicationState.h"

namespace zorvane {

class GameOverAppState final : public vandrel::ApplicationState {
public:
    GameOverAppState() : ApplicationState(screens::GAME_OVER) {}

    bool onLoadState() override { return true; }
    bool onUpdateState() override { return true; }
    bool onUnloadState() override { return true; }
};

} // namespace zorvane
