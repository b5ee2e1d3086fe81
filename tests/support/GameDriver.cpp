/*
 * Plays the game from outside by finding UI elements by name in the active scene, tapping them or
 * typing, and running the host until an awaited screen comes. The longer journeys are built from
 * the shorter ones: `pressFight` uses `goToSelect`, which uses `goToStart`. A step that cannot be
 * done throws with the name of the current screen, so a test stops where it went astray.
 */
#include "tests/support/GameDriver.h"

#include "code/menus/ShopRows.h"
#include "code/shell/SaveFile.h"

#include <stdexcept>

namespace support {

using namespace zorvane;

namespace {

/// Long enough for the settings screen to answer again once the cheat overlay has closed.
constexpr double OVERLAY_CLOSING_TIME = 150;

} // namespace

// The save is written once the game object exists but before any frame, which is early enough as
// long as the game reads it in its frames and not in its constructor.
GameDriver::GameDriver(platform::HeadlessHost& host, const std::optional<GameStatisticsStorage>& save)
    : _mHost(host), _mGame(host.platform()) {
    if (save && !SaveGameProgress(host.platform(), *save))
        throw std::runtime_error("The save file could not be prepared");
}

GameStatisticsStorage GameDriver::fullRoster() {
    return {.FighterSelectionStatus = {PLAYABLE_FIGHTERS.begin(), PLAYABLE_FIGHTERS.end()}};
}

std::string GameDriver::screen() {
    const vandrel::ApplicationState* current = context().engine.states.getCurrentState();
    return current ? current->getName() : "";
}

void GameDriver::runUntilScreen(std::string_view name, double milliseconds) {
    if (!_mHost.runUntil([&] { return screen() == name; }, milliseconds))
        throw std::runtime_error("Waited in vain for " + std::string(name) + " on " + screen());
}

vandrel::UIElement* GameDriver::findElement(std::string_view name) {
    return context().engine.scenes.getActiveScene()->hasUIElement(name);
}

vandrel::UIElement& GameDriver::element(std::string_view name) {
    vandrel::UIElement* found = findElement(name);
    if (!found)
        throw std::runtime_error("There is no " + std::string(name) + " on " + screen());
    return *found;
}

// An element that does not exist counts as not shown, whereas `tap` throws for it.
bool GameDriver::isShown(std::string_view name) {
    const vandrel::UIElement* found = findElement(name);
    return found && found->getDisplayObject().isShown();
}

void GameDriver::tap(std::string_view name) {
    const platform::DisplayObject& target = element(name).getDisplayObject();
    if (!target.isShown())
        throw std::runtime_error(std::string(name) + " is hidden on " + screen());
    _mHost.tap(target);
}

void GameDriver::type(std::string text) {
    _mHost.platform().input().typeText(std::move(text));
    // The tick lets the game take in the text before the next step.
    _mHost.tick();
}

void GameDriver::goToStart() {
    runUntilScreen(screens::START);
}

void GameDriver::enterCheatCode(std::string code) {
    goToStart();
    tap("SettingsUIBtn");
    tap("CheatSettingsBtnUI");
    type(std::move(code));
    tap("CheatEnterBtnUI");
    tap("ExitCheatScreenBtnUI");
    _mHost.run(OVERLAY_CLOSING_TIME);
    tap("ExitSettingScreenBtnUI");
}

// Returns right after the tap that skips the story and does not wait for the select screen by
// name.
void GameDriver::goToSelect() {
    goToStart();
    tap("StartScreenPlayBtnUI");
    runUntilScreen(screens::STORY);
    tap("SkipCreditButtonUI");
}

void GameDriver::chooseFighter(FighterId fighter) {
    tap(shopRow(fighter).headName);
    if (!context().statistics.FighterSelectionStatus.contains(fighter))
        tap("UnlockFighterButtonUI");
}

void GameDriver::pressFight(FighterId fighter, const std::string& cheatCode) {
    if (!cheatCode.empty()) {
        // `enterCheatCode` sets out from the start screen, so the select screen is left first. The
        // check below then finds another screen and goes back to select.
        if (screen() == screens::SELECT)
            tap("ExitSelectFighterButtonUI");
        enterCheatCode(cheatCode);
    }
    if (screen() != screens::SELECT)
        goToSelect();
    chooseFighter(fighter);
    tap("ProceedToFightScreenBtnUI");
}

} // namespace support
