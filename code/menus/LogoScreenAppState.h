// The maker's logo with its jingle. It has no control and leaves by itself.
#pragma once

#include "code/menus/MenuScreen.h"

namespace zorvane {

class LogoScreenAppState final : public MenuScreen {
public:
    explicit LogoScreenAppState(GameContext& game);

private:
    void build() override;
    void update() override;
    void release() override;

    platform::SoundPtr _mVandrelIntro;
    bool _mIsMenusPrepared = false;
    double _mShowStartTime = 0;
};

} // namespace zorvane
