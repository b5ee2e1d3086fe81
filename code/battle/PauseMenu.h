// The pause button, and the overlay that it opens. While that is up no scene object moves and only its own buttons
// answer; timers and the music go on.
#pragma once

#include "code/battle/FightBrake.h"

namespace zorvane {

class PauseMenu {
public:
    /// Adds the pause button to the scene's UI.
    PauseMenu(const BattleContext& battle, FightBrake& brake);
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    void pauseGame();
    void resumeGame();
    bool isPaused() const { return _mBrake.isApplied(StopReason::PauseMenu); }
    bool hasQuit() const { return _mBattleStateQuit; }

private:
    void freezeSprites();
    void buildOverlay();
    vandrel::UIElement& addMenuButton(std::string name, std::string label, vandrel::Vec2 center,
                                      std::function<void()> action);

    const BattleContext& _mBattle;
    FightBrake& _mBrake;
    platform::Handle<vandrel::UIElement> _mGamePauseScreen; ///< Built at the first pause.
    std::vector<platform::Handle<vandrel::UIElement>> _mButtons;
    std::vector<platform::Handle<platform::Sprite>> _mFrozenSprites;
    bool _mBattleStateQuit = false;
};

} // namespace zorvane
