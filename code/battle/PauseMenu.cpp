/*
 * Puts up the pause button and, when it is pressed, stops the fight in three ways: through the
 * shared brake, by pausing the frame listener, and by pausing the playfield's sprites one by one.
 * `resumeGame()` undoes all three and hides the overlay, which is kept for the next pause.
 * Quitting is only noted in a flag, for the owner to read through `hasQuit()`.
 */
#include "code/battle/PauseMenu.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

#include <utility>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr Vec2 PAUSE_BUTTON_CORNER{0.85 * W, 0.09 * H};
constexpr double PAUSE_BUTTON_SCALE = 0.5;
constexpr double PAUSE_BUTTON_ALPHA = 0.85;

constexpr Vec2 BAND_CORNER{-200, 0.1 * H};
constexpr Vec2 BAND_SIZE{1.8 * W, 0.12 * H};
constexpr double BAND_ALPHA = 0.6;
constexpr Vec2 TITLE_CORNER{0.03 * W, 0.075 * H};
constexpr double TITLE_SCALE = 0.8;

constexpr double LEFT_COLUMN = 0.3 * W;
constexpr double RIGHT_COLUMN = 0.7 * W;
constexpr double TOP_ROW = 0.35 * H;
constexpr double MIDDLE_ROW = 0.55 * H;
constexpr double BOTTOM_ROW = 0.75 * H;

} // namespace

PauseMenu::PauseMenu(const BattleContext& battle, FightBrake& brake) : _mBattle(battle), _mBrake(brake) {
    platform::Image& image = addIcon(battle.game, battle.uiLayer(), frames::PAUSE_BUTTON, PAUSE_BUTTON_CORNER);
    image.scaleBy(PAUSE_BUTTON_SCALE).setAlpha(PAUSE_BUTTON_ALPHA);
    // The callback holds `this`, as do those of the overlay's buttons, so the menu must stay where
    // it was built; that is why it cannot be copied.
    addButton(battle.scene, "BattleStatePauseBtn", image, [this] { pauseGame(); });
}

void PauseMenu::pauseGame() {
    // The overlay and its buttons must exist before the lines below enable and show them.
    if (!_mGamePauseScreen)
        buildOverlay();
    _mBrake.apply(StopReason::PauseMenu);
    _mBattle.engine().frameListener.pause();
    freezeSprites();
    for (const auto& button : _mButtons)
        button->setEnabled(true);
    _mBattle.scene.addToUI(*_mGamePauseScreen);
    _mGamePauseScreen->show();
}

void PauseMenu::resumeGame() {
    _mBrake.release(StopReason::PauseMenu);
    _mBattle.engine().frameListener.resume();
    // The exchange empties the list as it hands it over, so the next pause starts from nothing. A
    // handle tests false when its sprite has gone in the meantime, and that one is skipped.
    for (const auto& sprite : std::exchange(_mFrozenSprites, {}))
        if (sprite)
            sprite->play();
    if (_mGamePauseScreen)
        _mGamePauseScreen->hide();
}

// Sprites follow the clock, not the frame loop: left alone, a move would play out unseen and without effect.
void PauseMenu::freezeSprites() {
    const platform::Group& playfield = _mBattle.playfield();
    for (std::size_t i = 0; i < playfield.numChildren(); ++i) {
        // Children that are not sprites yield null and are passed over. Only sprites that are
        // playing get recorded, so that resuming does not start one that had already stopped
        // before the pause.
        auto* sprite = dynamic_cast<platform::Sprite*>(&playfield.child(i));
        if (sprite && sprite->isPlaying())
            _mFrozenSprites.emplace_back(sprite)->pause();
    }
}

void PauseMenu::buildOverlay() {
    GameContext& game = _mBattle.game;
    auto& overlay = _mBattle.uiLayer().add<platform::Group>();
    _mGamePauseScreen = _mBattle.scene.addToUI("FighterBattleAppStatePauseScreen", overlay, UIKind::DisplayOnly);
    addMenuBackdrop(game, overlay);
    addShade(overlay, BAND_CORNER, BAND_SIZE, BAND_ALPHA);
    addIcon(game, overlay, frames::PAUSE_HEADER, TITLE_CORNER).scaleBy(TITLE_SCALE);

    // The Quit button raises the flag and does no more: the overlay stays up and the brake stays
    // applied until the owner acts on `hasQuit()`.
    _mButtons = {
        addMusicButton(game, _mBattle.scene, {LEFT_COLUMN, TOP_ROW}),
        addMenuButton("ResumeGameBtnUI", "Resume", {RIGHT_COLUMN, TOP_ROW}, [this] { resumeGame(); }),
        addSoundButton(game, _mBattle.scene, {LEFT_COLUMN, MIDDLE_ROW}),
        addMenuButton("MoveListBtnUI", "Move list", {RIGHT_COLUMN, MIDDLE_ROW}, [] {}),
        addMenuButton("QuitGameBtnUI", "Quit game", {LEFT_COLUMN, BOTTOM_ROW}, [this] { _mBattleStateQuit = true; }),
    };
    // The buttons were made outside the overlay. Moving their display objects into it makes them
    // appear and vanish with the rest.
    for (const auto& button : _mButtons)
        overlay.insert(button->getDisplayObject());
}

UIElement& PauseMenu::addMenuButton(std::string name, std::string label, Vec2 center, std::function<void()> action) {
    // The plate is first placed in the UI layer; `buildOverlay()` moves it into the overlay
    // afterwards.
    const TextButton plate = addTextButton(_mBattle.game, _mBattle.uiLayer(), std::move(label), center);
    return addButton(_mBattle.scene, std::move(name), plate.group, std::move(action));
}

} // namespace zorvane
