// Where a fighter is chosen or bought, and the battle begins.
#pragma once

#include "code/menus/FighterShop.h"
#include "code/menus/MenuScreen.h"

namespace zorvane {

class SelectFighterAppState final : public MenuScreen {
public:
    explicit SelectFighterAppState(GameContext& game);

private:
    void build() override;
    void update() override;
    void release() override;

    void startFight();

    platform::SoundPtr _mSelectFighterMusic;
    platform::SoundPtr _mStartBattlePress;
    std::optional<FighterShop> _mShop;
    vandrel::ShakeFunction _mShake; ///< Empty until the fight button is tapped.
};

} // namespace zorvane
