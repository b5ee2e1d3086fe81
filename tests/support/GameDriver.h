// Boots a whole game on a headless or offscreen host and works it as a player does, by touches and typing alone.
// Whatever a player could not do (tap what is not on show, reach a screen that never comes) throws.
#pragma once

#include "code/Game.h"
#include "code/shell/ScreenNames.h"
#include "platform/headless/HeadlessHost.h"

#include <optional>
#include <string>
#include <string_view>

namespace support {

class GameDriver {
public:
    /// With `save`, the save file holds that progress at the start. No frame has run yet.
    explicit GameDriver(platform::HeadlessHost& host, const std::optional<zorvane::GameStatisticsStorage>& save = {});

    /// Progress with every fighter unlocked.
    static zorvane::GameStatisticsStorage fullRoster();

    platform::HeadlessHost& host() const { return _mHost; }
    zorvane::Game& game() { return _mGame; }
    zorvane::GameContext& context() { return _mGame.context(); }

    /// Empty before the first frame.
    std::string screen();
    void runUntilScreen(std::string_view name, double milliseconds = 10'000);

    /// These look among the UI elements of the active scene.
    vandrel::UIElement& element(std::string_view name);
    bool isShown(std::string_view name);
    /// Takes two ticks.
    void tap(std::string_view name);
    void type(std::string text);

    /// From boot.
    void goToStart();
    /// From boot or the start screen, to which it comes back.
    void enterCheatCode(std::string code);
    /// From boot or the start screen; the story is skipped.
    void goToSelect();
    /// On the select screen. A locked fighter is bought.
    void chooseFighter(zorvane::FighterId fighter);
    /// From boot, the start screen or the select screen, up to the tap on the fight button. The battle follows when
    /// the screen has stopped shaking.
    void pressFight(zorvane::FighterId fighter, const std::string& cheatCode = "");

private:
    vandrel::UIElement* findElement(std::string_view name);

    platform::HeadlessHost& _mHost;
    zorvane::Game _mGame;
};

} // namespace support
