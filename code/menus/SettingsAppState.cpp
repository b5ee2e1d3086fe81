/*
 * Lays out two columns of settings buttons and runs an overlay for typing cheat codes on top of
 * them. Opening the overlay locks the whole UI and then frees just the overlay's own two buttons;
 * closing it reverses this after a short delay. The veil and its buttons are built once per visit
 * and then hidden or shown, while the text box is made anew at each opening and removed at each
 * closing. Submitted codes act on the shared statistics.
 */
#include "code/menus/SettingsAppState.h"

#include "code/menus/CheatCodes.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double HEADER_SCALE = 0.8;
constexpr double LEFT_COLUMN = 0.3 * W;
constexpr double RIGHT_COLUMN = 0.7 * W;
constexpr double TOP_ROW = 0.35 * H;
constexpr double MIDDLE_ROW = 0.55 * H;
constexpr double BOTTOM_ROW = 0.75 * H;

constexpr Vec2 VEIL_POSITION{-100, 0};
constexpr Vec2 VEIL_SIZE{5 * W, 5 * H};
constexpr double VEIL_ALPHA = 0.7;
constexpr Vec2 ENTRY_CENTER{0.5 * W, 0.5 * H};
constexpr Vec2 ENTRY_SIZE{0.5 * W, 80};
constexpr double ENTRY_FONT_SIZE = 25;
/// The overlay's close button lies over the screen's own, which must not hear the same touch.
constexpr double REENABLE_DELAY = 100;

} // namespace

SettingsAppState::SettingsAppState(GameContext& game, StartScreenAppState& startScreen)
    : MenuScreen(game, screens::SETTINGS, game.scenes.MenuScene, "SettingsAppState_LScreen"),
      _mStartScreen(startScreen) {}

void SettingsAppState::build() {
    addMenuBackdrop(_mGame, background());
    addHeader(addIcon(_mGame, midground(), frames::SETTINGS_HEADER).scaleBy(HEADER_SCALE));
    addMusicButton(_mGame, _mScene, {LEFT_COLUMN, TOP_ROW});
    addLabelledButton("StatisticsSettingsBtnUI", "Statistics", {RIGHT_COLUMN, TOP_ROW}, [] {});
    addSoundButton(_mGame, _mScene, {LEFT_COLUMN, MIDDLE_ROW});
    addLabelledButton("ResetGameSettingsBtnUI", "Reset Game", {RIGHT_COLUMN, MIDDLE_ROW}, [] {});
    addLabelledButton("CreditsSettingsBtnUI", "Credits", {LEFT_COLUMN, BOTTOM_ROW},
                      [this] { leaveFor(screens::CREDITS); });
    addLabelledButton("CheatSettingsBtnUI", "Cheats", {RIGHT_COLUMN, BOTTOM_ROW}, [this] { ShowEnterCheatTextUI(); });
    addCloseButton("ExitSettingScreenBtnUI");
}

UIElement& SettingsAppState::addLabelledButton(std::string name, std::string label, Vec2 center,
                                               std::function<void()> action) {
    const TextButton button = addTextButton(_mGame, uiLayer(), std::move(label), center);
    return addButton(_mScene, std::move(name), button.group, std::move(action));
}

SettingsAppState::CheatOverlay SettingsAppState::buildCheatOverlay() {
    // The veil enters the layer before the two buttons, so that it darkens the screen behind them.
    auto& veil = uiLayer().add<platform::Group>();
    addShade(veil, VEIL_POSITION, VEIL_SIZE, VEIL_ALPHA);
    _mScene.addToUI("CheatScreenUI", veil, UIKind::DisplayOnly);
    // Braces are evaluated from left to right, so DONE is created before the close button. The
    // result holds plain references to scene elements, which is why release() drops it before the
    // scene is cleared.
    return {veil, addLabelledButton("CheatEnterBtnUI", "DONE", {0.5 * W, BOTTOM_ROW}, [this] { submitCheatCode(); }),
            addIconButton("ExitCheatScreenBtnUI", frames::CLOSE_BUTTON, CLOSE_BUTTON_POSITION,
                          [this] { closeCheatOverlay(); })};
}

void SettingsAppState::ShowEnterCheatTextUI() {
    if (!_mCheatScreenUI)
        _mCheatScreenUI.emplace(buildCheatOverlay());
    // This has to come before setCheatOverlayOpen(true), which enables the overlay's two buttons
    // again; the other way round they would be locked with the rest.
    _mScene.setEnableUI(false);
    // The box is a child of the veil and so shares its visibility. _mTextEntryBox refers to the
    // newest one, and the submit and close handlers rely on it being set here.
    _mTextEntryBox =
        _mCheatScreenUI->veil.add<platform::TextBox>(platform::TextBoxStyle{.size = ENTRY_SIZE,
                                                                            .font = _mGame.settings.GameBaseFont,
                                                                            .fontSize = ENTRY_FONT_SIZE,
                                                                            .placeholder = "(ENTER CHEAT CODE)"});
    _mTextEntryBox->setPosition(ENTRY_CENTER);
    setCheatOverlayOpen(true);
}

void SettingsAppState::submitCheatCode() {
    // The sound can be played from here because the start screen loads it on its first visit and
    // keeps it when left.
    if (applyCheatCode(_mGame.statistics, _mTextEntryBox->text()))
        _mStartScreen.playStartSound();
    // The entry is emptied whether the code was accepted or not, and the overlay stays open for
    // another one.
    _mTextEntryBox->setText("");
}

void SettingsAppState::closeCheatOverlay() {
    _mTextEntryBox->remove();
    setCheatOverlayOpen(false);
    // As one of the visit's timers, this is cancelled if the screen is left first, so it cannot
    // unlock the scene for a later screen.
    _mVisitTimers.after(REENABLE_DELAY, [this] { _mScene.setEnableUI(true); });
}

void SettingsAppState::setCheatOverlayOpen(bool open) {
    _mCheatScreenUI->veil.setVisible(open);
    // The buttons sit in the UI layer beside the veil, not inside it, so hiding the veil does not
    // hide them. They are disabled as well as hidden, to take no touches while the overlay is
    // closed.
    for (UIElement* button : {&_mCheatScreenUI->doneButton, &_mCheatScreenUI->closeButton}) {
        button->getDisplayObject().setVisible(open);
        button->setEnabled(open);
    }
}

} // namespace zorvane
