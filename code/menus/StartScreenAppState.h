// The title, the wallet and the ways to everything else. Its music plays on through the instructions, the settings
// and the credits, until the play button stops it.
#pragma once

#include "code/menus/MenuScreen.h"
#include "code/sheets/GlobalSheet.h"

namespace zorvane {

class StartScreenAppState final : public MenuScreen {
public:
    explicit StartScreenAppState(GameContext& game);

    /// The play button's sound, which is there from the first visit on.
    void playStartSound();

private:
    void build() override;
    void release() override;

    void addMenuButton(std::string name, frames::Button look, int column, std::string_view destination = {});
    void addPlayButton();
    void playTitleMusic();
    void startGame();

    platform::SoundPtr _mGameTitleMusic;
    platform::SoundPtr _mPlayButtonPressed;
    platform::TimerScope _mAdTimers; ///< An ad comes even when the player has already moved on.
};

} // namespace zorvane
