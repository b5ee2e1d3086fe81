// A screen on which two blocks of text roll up over the darkened backdrop. It hands over when they have gone far
// enough, or at a tap on its skip button.
#pragma once

#include "code/menus/MenuScreen.h"
#include "platform/Text.h"

#include <array>

namespace zorvane {

struct Roll {
    std::string elementName;
    std::array<const char*, 2> blocks;
    double left = 0;
    double width = 0;
    platform::TextAlign align = platform::TextAlign::Left;
    double blockGap = 0;
    double finishLine = 0; ///< The y to which the bottom of the last line rises.
    platform::Vec2 skipButtonPosition;
    std::string_view successor;
};

class RollScreen : public MenuScreen {
protected:
    RollScreen(GameContext& game, std::string_view name, std::string loadingScreenName, Roll roll);

    void build() override;

private:
    void update() final;

    Roll _mRoll;
    platform::Handle<platform::Group> _mText;
};

} // namespace zorvane
