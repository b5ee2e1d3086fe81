/*
 * Builds the pieces that several screens share: icons, shades, buttons and the plate that shows
 * the wallet. Buttons are made in layers: `addTextButton` only draws, `addButton` makes any
 * display object touchable, and `onTap` reduces its touch events to one action. The music and
 * sound switches join all three and rewrite their own label after each tap. Pictures come from the
 * context's global icon sheet, so that must be loaded before any of them is made.
 */
#include "code/shell/Widgets.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/AudioChannels.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;
using platform::Group;
using platform::Image;
using platform::Text;
using platform::TextStyle;

namespace {

constexpr Vec2 BACKDROP_POSITION{-100, -20};
constexpr Vec2 BACKDROP_SCALE{0.98, 0.94};

constexpr double BUTTON_SCALE = 0.85;
constexpr Vec2 LABEL_OFFSET{0, -5};
constexpr double LABEL_STROKE_WIDTH = 5;
constexpr platform::Color LABEL_STROKE_COLOR{0.25, 0.28, 0.48};

/// Places on the wallet's plate, from its top-left corner to the centre of each piece.
constexpr Vec2 WALLET_LEFT_ICON_CENTER{42, 38};
constexpr Vec2 WALLET_NUMBER_CENTER{143, 37};
constexpr Vec2 WALLET_RIGHT_ICON_CENTER{242, 38};
constexpr double WALLET_NUMBER_WIDTH = 150;
constexpr double WALLET_FONT_SIZE = 38;
constexpr platform::Color WALLET_NUMBER_COLOR{1, 0.93, 0.72};

// The subject gives both the caption and the element's name: "Music" makes "Music On" and
// "MusicSettingsBtnUI". `toggle` must return the new state, as the caption is written from it.
UIElement& addSwitchButton(GameContext& game, Scene& scene, Vec2 center, const std::string& subject, bool isOn,
                           bool (*toggle)(GameContext&)) {
    const auto caption = [subject](bool on) { return subject + (on ? " On" : " Off"); };
    const TextButton button = addTextButton(game, scene.getLayer(SCENE_UI_LAYER), caption(isOn), center);
    // `button` is a local, but its label is a reference, so the callback captures the Text in the
    // scene and not something that ends with this call. The caption is captured by value for the
    // same reason.
    return addButton(scene, subject + "SettingsBtnUI", button.group,
                     [&game, &label = button.label, caption, toggle] { label.setText(caption(toggle(game))); });
}

} // namespace

// The position is that of the top-left corner, unless the caller sets another anchor on the
// result. The buttons and the wallet do so to place pieces by their centre.
Image& addIcon(const GameContext& game, Group& parent, int frame, Vec2 position) {
    Image& icon = parent.add<Image>(game.GlobalSheetIconImageSheet, frame);
    icon.setAnchor(platform::TOP_LEFT).setPosition(position);
    return icon;
}

Image& addMenuBackdrop(const GameContext& game, Group& parent) {
    Image& backdrop = addIcon(game, parent, frames::MENU_BACKDROP, BACKDROP_POSITION);
    backdrop.setScale(BACKDROP_SCALE);
    return backdrop;
}

platform::Rectangle& addShade(Group& parent, Vec2 position, Vec2 size, double alpha) {
    auto& shade = parent.add<platform::Rectangle>(size);
    shade.setAnchor(platform::TOP_LEFT).setPosition(position).setTint(platform::BLACK).setAlpha(alpha);
    return shade;
}

void onTap(UIElement& element, std::function<void()> action) {
    element.setOnTouch([act = std::move(action)](UIElement&, const platform::TouchEvent& event) {
        // One touch sends several events; acting on the last phase alone runs the action once, on
        // release.
        if (event.phase == platform::TouchPhase::Ended)
            act();
    });
}

UIElement& addButton(Scene& scene, std::string name, platform::DisplayObject& look, std::function<void()> action) {
    UIElement& button = scene.addToUI(std::move(name), look, UIKind::Touchable);
    onTap(button, std::move(action));
    return button;
}

TextButton addTextButton(const GameContext& game, Group& parent, std::string label, Vec2 center, double fontSize) {
    Group& group = parent.add<Group>();
    // The pieces are placed around the group's origin, so moving the group puts the plate's centre
    // at `center`. The scale applies to the pieces and their offsets alike: the label's shift of 5
    // becomes 4.25.
    group.setPosition(center).scaleBy(BUTTON_SCALE);
    addIcon(game, group, frames::BUTTON_PLATE).setAnchor(platform::CENTER);
    Text& text = group.add<Text>(std::move(label), TextStyle{.font = game.settings.GameBaseFont,
                                                             .size = fontSize,
                                                             .strokeWidth = LABEL_STROKE_WIDTH,
                                                             .strokeColor = LABEL_STROKE_COLOR});
    text.setPosition(LABEL_OFFSET);
    return {group, text};
}

UIElement& addMusicButton(GameContext& game, Scene& scene, Vec2 center) {
    return addSwitchButton(game, scene, center, "Music", game.settings.GameMusicOn, ToggleGameMusic);
}

UIElement& addSoundButton(GameContext& game, Scene& scene, Vec2 center) {
    return addSwitchButton(game, scene, center, "Sound", game.settings.GameSoundOn, ToggleGameSound);
}

WalletPanel::WalletPanel(const GameContext& game, Scene& scene, Vec2 position, double scale) {
    Group& group = scene.getLayer(SCENE_UI_LAYER).add<Group>();
    group.setPosition(position).scaleBy(scale);
    addIcon(game, group, frames::WALLET_PLATE);
    addIcon(game, group, frames::WALLET_LEFT_ICON, WALLET_LEFT_ICON_CENTER).setAnchor(platform::CENTER);
    // Made empty and filled by `showCoins` at the end, which needs this handle to be set.
    _mNumber = group.add<Text>("", TextStyle{.font = game.settings.GameBaseFont, .size = WALLET_FONT_SIZE});
    _mNumber->setPosition(WALLET_NUMBER_CENTER).setTint(WALLET_NUMBER_COLOR);
    addIcon(game, group, frames::WALLET_RIGHT_ICON, WALLET_RIGHT_ICON_CENTER).setAnchor(platform::CENTER);
    scene.addToUI("SavedCoinsGroupUI", group, UIKind::DisplayOnly);
    // Read once: the panel does not follow the wallet, so whoever changes the coins must call
    // `showCoins` again.
    showCoins(game.statistics.SavedCollectedCoins);
}

void WalletPanel::showCoins(int coins) {
    _mNumber->setText(std::to_string(coins));
    // Shrinks a number too wide for the plate and never enlarges a short one: a width of 200 gives
    // 0.75, a width of 100 gives 1. The text has to be set first, since its width decides the
    // scale.
    const double fit = std::min(1.0, WALLET_NUMBER_WIDTH / _mNumber->width());
    _mNumber->setScale({fit, fit});
}

} // namespace zorvane
