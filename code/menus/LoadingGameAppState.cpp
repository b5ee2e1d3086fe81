/*
 * Puts the saved progress into the shared GameContext while loading, where later screens such as
 * the settings find it, then requests the logo at the first update.
 */
#include "code/menus/LoadingGameAppState.h"

#include "code/shell/SaveFile.h"
#include "code/shell/ScreenNames.h"

namespace zorvane {

LoadingGameAppState::LoadingGameAppState(GameContext& game) : ApplicationState(screens::LOADING), _mGame(game) {}

bool LoadingGameAppState::onLoadState() {
    _mGame.engine.scroller.setLayerMovementWithCamera(false);
    _mGame.statistics = GetGameProgress(_mGame.platform);
    return true;
}

bool LoadingGameAppState::onUpdateState() {
    _mGame.engine.states.setApplicationState(screens::LOGO);
    return false;
}

} // namespace zorvane
