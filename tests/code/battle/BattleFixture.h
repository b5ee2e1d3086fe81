// A whole game, booted and led by touch into a battle, with shortcuts through the long parts of a fight.
#pragma once

#include "code/battle/FighterBattleAppState.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

namespace zorvane {

class BattleFixture : public testing::Test {
protected:
    BattleFixture();

    /// From boot, the start screen or the select screen, to the battle's first frame of loading.
    void loadBattle(FighterId fighter = FighterId::GHANA_TESONA, const std::string& cheatCode = "");
    /// On to the fight, with the intro skipped.
    void startFight(FighterId fighter = FighterId::GHANA_TESONA, const std::string& cheatCode = "");
    /// The same with the minions far off and their agents resting, so that nothing happens unless the test does it.
    void startQuietFight(FighterId fighter = FighterId::GHANA_TESONA, const std::string& cheatCode = "");
    void runUntilPhase(BattlePhase phase, double milliseconds = 30'000);
    /// Runs until this battle has ended and the next one's fight has begun.
    void runUntilNextFight();

    /// Knocks out minions as they come, until the boss has entered.
    void clearMinions();
    /// On to the fight with the boss, with its line skipped.
    void meetBoss();
    /// Wins stages until the fight on that one has begun.
    void advanceToStage(int progress);
    static void fell(vandrel::FighterActor& fighter);

    /// Hit resolution reports a hit of the attacker's move, on a victim that stands in the way and does nothing.
    void landBlow(vandrel::FighterActor& attacker, std::string_view move, vandrel::FighterActor& victim);
    void hold(platform::Key key) { host.platform().input().keyDown(key); }
    void letGo(platform::Key key) { host.platform().input().keyUp(key); }
    void press(platform::Key key);

    GameContext& game() { return driver->context(); }
    vandrel::Scene& scene() { return game().scenes.BattleScene; }
    const RunOrder& run() { return driver->game().battleScreen().run(); }
    const Battle& battle();
    vandrel::FighterActor& player() { return *battle().record().PlayerFighter; }
    vandrel::FighterActor& boss() { return *battle().record().StageBoss; }
    std::vector<vandrel::FighterActor*> minions();
    vandrel::AIObject& agentOf(const vandrel::FighterActor& enemy);
    /// Null when there is none.
    vandrel::GameObject* pickup(std::string_view name);
    /// Every text on show within an element of the scene's UI.
    std::vector<std::string> textsOf(std::string_view element);
    double now() { return host.platform().clock().now(); }

    platform::HeadlessHost host;
    std::optional<support::GameDriver> driver;
};

std::vector<std::string> shownTexts(const platform::DisplayObject& object);

} // namespace zorvane
