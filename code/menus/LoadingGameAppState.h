// The first screen. It shows nothing: it reads the save file and makes way for the logo.
#pragma once

#include "code/shell/GameContext.h"

namespace zorvane {

class LoadingGameAppState final : public vandrel::ApplicationState {
public:
    explicit LoadingGameAppState(GameContext& game);

    bool onLoadState() override;
    bool onUpdateState() override;
    bool onUnloadState() override { return true; }

private:
    GameContext& _mGame;
};

} // namespace zorvane
