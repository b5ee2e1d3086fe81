// The pieces of interface that the menus and the battle share. Each is made on top of `parent`.
#pragma once

#include "code/shell/GameContext.h"
#include "platform/Image.h"
#include "platform/Text.h"

#include <functional>
#include <string>

namespace zorvane {

/// A frame of the shared sheet, with its top-left corner at `position`.
platform::Image& addIcon(const GameContext& game, platform::Group& parent, int frame, platform::Vec2 position = {});
platform::Image& addMenuBackdrop(const GameContext& game, platform::Group& parent);
/// A black rectangle that lets what is below show through, with its top-left corner at `position`.
platform::Rectangle& addShade(platform::Group& parent, platform::Vec2 position, platform::Vec2 size, double alpha);

/// Has a touchable element act when a touch on it ends.
void onTap(vandrel::UIElement& element, std::function<void()> action);
/// Adds an element to the scene's UI that acts when a touch on it ends.
vandrel::UIElement& addButton(vandrel::Scene& scene, std::string name, platform::DisplayObject& look,
                              std::function<void()> action);

/// A plate with an outlined label, ready to be wrapped in a UI element.
struct TextButton {
    platform::Group& group;
    platform::Text& label;
};
TextButton addTextButton(const GameContext& game, platform::Group& parent, std::string label, platform::Vec2 center,
                         double fontSize = 55);

/// The text buttons "MusicSettingsBtnUI" and "SoundSettingsBtnUI", which show their switch and flip it. They are
/// added to the scene's UI.
vandrel::UIElement& addMusicButton(GameContext& game, vandrel::Scene& scene, platform::Vec2 center);
vandrel::UIElement& addSoundButton(GameContext& game, vandrel::Scene& scene, platform::Vec2 center);

/// The display-only element "SavedCoinsGroupUI" in the scene's UI. It shows the wallet at first.
class WalletPanel {
public:
    WalletPanel(const GameContext& game, vandrel::Scene& scene, platform::Vec2 position, double scale = 1);

    void showCoins(int coins);

private:
    platform::Handle<platform::Text> _mNumber;
};

} // namespace zorvane
