// The audio switches, the way to the credits, and the overlay in which cheat codes are typed.
#pragma once

#include "code/menus/StartScreenAppState.h"
#include "platform/Text.h"

#include <optional>

namespace zorvane {

class SettingsAppState final : public MenuScreen {
public:
    /// An accepted code is answered with the start screen's sound.
    SettingsAppState(GameContext& game, StartScreenAppState& startScreen);

private:
    /// Built when it is first opened in a visit.
    struct CheatOverlay {
        platform::Group& veil;
        vandrel::UIElement& doneButton;
        vandrel::UIElement& closeButton;
    };

    void build() override;
    void release() override { _mCheatScreenUI.reset(); }

    vandrel::UIElement& addLabelledButton(std::string name, std::string label, platform::Vec2 center,
                                          std::function<void()> action);
    CheatOverlay buildCheatOverlay();
    void ShowEnterCheatTextUI();
    void submitCheatCode();
    void closeCheatOverlay();
    void setCheatOverlayOpen(bool open);

    StartScreenAppState& _mStartScreen;
    std::optional<CheatOverlay> _mCheatScreenUI;
    platform::Handle<platform::TextBox> _mTextEntryBox;
};

} // namespace zorvane
