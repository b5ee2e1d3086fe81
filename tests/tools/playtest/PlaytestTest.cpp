// A short share of what build/playtest can be left to do at length.
#include "tools/playtest/Playtest.h"

#include "code/battle/FighterBattleAppState.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using namespace zorvane;
using testing::HasSubstr;
using testing::ThrowsMessage;
using vandrel::FighterActor;

class EveryFighter : public testing::TestWithParam<FighterId> {};
INSTANTIATE_TEST_SUITE_P(AllSix, EveryFighter, testing::ValuesIn(PLAYABLE_FIGHTERS));

TEST_P(EveryFighter, WinsAWholeRunWhenHitsCannotHurt) {
    const RunReport report = playRun({.fighter = GetParam(), .cheatCodes = {"CLAYPOT", "DUSKWIND", "KA17T"}}, 1);
    EXPECT_EQ(report.breach, "");
    EXPECT_EQ(report.result, RunResult::Won);
    EXPECT_EQ(report.stagesWon, 5);
    EXPECT_GT(report.coins, 0);
    EXPECT_GE(report.footprints.size(), 5u);
}

TEST(Playtest, APlayerWhoDoesNothingIsKnockedOutAndTheSameSeedGivesTheSameGame) {
    const BotOrders idle{.isIdle = true};
    const RunReport report = playRun(idle, 7);
    EXPECT_EQ(report.breach, "");
    EXPECT_EQ(report.result, RunResult::Lost);
    EXPECT_EQ(report.stagesWon, 0);
    EXPECT_EQ(playRun(idle, 7).hash, report.hash);
    EXPECT_NE(playRun(idle, 8).hash, report.hash);
}

TEST(Playtest, TheFirstFighterCanWinAStageWithoutCheats) {
    const RunReport report = playRun({.fighter = FighterId::GHANA_TESONA}, 1);
    EXPECT_EQ(report.breach, "");
    EXPECT_GE(report.stagesWon, 1);
}

TEST(Playtest, AMonkeyCannotBreakTheGame) {
    const MonkeyReport report = letMonkeyLoose(100'000, 1);
    EXPECT_EQ(report.breach, "");
    EXPECT_GT(report.framesInBattle, report.frames / 2);
    EXPECT_EQ(letMonkeyLoose(10'000, 2).hash, letMonkeyLoose(10'000, 2).hash);
}

TEST(Playtest, TheWatchdogBarksAtWhatMustNeverHappen) {
    using Sabotage = std::function<void(GameContext&, FighterActor&)>;
    const std::pair<const char*, Sabotage> cases[] = {
        {"nowhere",
         [](auto&, auto& player) {
             player.setPosition({NAN, 0});
         }},
        {"health is out of range", [](auto&, auto& player) { player.setHealthLevel(1e6); }},
        {"stands with no health", [](auto&, auto& player) { player.setHealthLevel(0); }},
        {"nothing wakes it", [](auto&, auto& player) { player.setActiveInScene(false); }},
        {"past an end",
         [](auto& game, auto&) { game.scenes.BattleScene.getCell(vandrel::SCENE_FORGROUND_LAYER).setX(900); }},
        {"Nobody lands a blow", [](auto&, auto&) {}},
    };
    for (const auto& [complaint, sabotage] : cases) {
        platform::HeadlessHost host;
        support::GameDriver driver(host);
        const GameView view(driver.game());
        driver.pressFight(FighterId::GHANA_TESONA);
        ASSERT_TRUE(host.runUntil([&] { return view.isFighting(); }, 30'000));
        driver.context().engine.ai.pause();
        sabotage(driver.context(), *view.battle()->record().PlayerFighter);

        Watchdog watchdog(view, true);
        const auto watch = [&] {
            for (int frame = 0; frame < 10'000; ++frame, host.tick())
                watchdog.inspect();
        };
        EXPECT_THAT(watch, ThrowsMessage<Breach>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace playtest
