// A short share of what build/playtest can be left to do at length.
#include "tools/playtest/Playtest.h"

#include "code/ai/AgentNames.h"
#include "code/battle/FighterBattleAppState.h"
#include "tests/code/battle/BattleFixture.h"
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

// The breach is checked first, as its text says more about a failed run than the result does. The
// second argument is the seed, kept fixed so that a failure can be played again.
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
    // Equal hashes for seed 7 show that a run can be repeated; the different hash for seed 8 shows
    // that the seed has an effect, without which the first check would prove little.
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
    // Without this, random input that stayed in the menus would pass with hardly any fighting
    // tested.
    EXPECT_GT(report.framesInBattle, report.frames / 2);
    EXPECT_EQ(letMonkeyLoose(10'000, 2).hash, letMonkeyLoose(10'000, 2).hash);
}

TEST(Playtest, TheWatchdogBarksAtWhatMustNeverHappen) {
    using Sabotage = std::function<void(GameContext&, FighterActor&)>;
    // Pairs a part of the expected complaint with the change that should provoke it. The last one
    // changes nothing: the paused fight itself is what must be complained of.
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
        // A new host and game for each case, so that one sabotage cannot set off the complaint of
        // the next.
        platform::HeadlessHost host;
        support::GameDriver driver(host);
        const GameView view(driver.game());
        driver.pressFight(FighterId::GHANA_TESONA);
        ASSERT_TRUE(host.runUntil([&] { return view.isFighting(); }, 30'000));
        // Paused agents start no attacks, so the sabotaged state stands undisturbed and the last
        // case gets a fight without blows.
        driver.context().engine.ai.pause();
        sabotage(driver.context(), *view.battle()->record().PlayerFighter);

        Watchdog watchdog(view, true);
        const auto watch = [&] {
            // Inspects before it ticks, so the sabotage is seen before the game can correct it.
            // The bound ends the case when no complaint comes, and the matcher then fails for want
            // of an exception.
            for (int frame = 0; frame < 10'000; ++frame, host.tick())
                watchdog.inspect();
        };
        EXPECT_THAT(watch, ThrowsMessage<Breach>(HasSubstr(complaint)));
    }
}

/// A watchdog over a battle that the test leads.
class WatchedBattle : public BattleFixture {
protected:
    /// Where a minion's kick reaches the player.
    static constexpr double REACH = 170;

    /// Runs the battle under the watchdog until `hasCome`, or for that long. False once it has barked.
    bool watch(
        double milliseconds, const std::function<bool()>& hasCome = [] { return false; }) {
        // The watchdog inspects whenever the host asks whether to stop, and its exception leaves
        // through runUntil to the handler below.
        const auto isOver = [&, end = now() + milliseconds] {
            watchdog.inspect();
            return hasCome() || now() >= end;
        };
        try {
            // The extra 100 ms let the deadline in `isOver` come before the host's own limit.
            host.runUntil(isOver, milliseconds + 100);
        } catch (const Breach& breach) {
            complaint = breach.what();
            return false;
        }
        // True says only that the watchdog kept quiet: it is also the answer when the time runs
        // out before `hasCome` holds.
        return true;
    }

    // Built after the base class, whose driver it reads. The same watchdog serves all calls of
    // `watch` in a test, so what it has gathered carries over from one to the next.
    Watchdog watchdog{GameView(driver->game()), false};
    std::string complaint;
};

TEST_F(WatchedBattle, APlayerMayKeepAwayFromABossThatHesitatesOnScreenButNotFromOneOffIt) {
    startFight();
    meetBoss();
    player().setPosition({100, STANDING_LINE});
    boss().setPosition({740, STANDING_LINE});
    boss().setInitialHealthLevel(600);
    // Leaves the boss a quarter of its 600 health before its agent is put into the state under
    // test.
    boss().setHealthLevel(150);
    agentOf(boss()).changeState(cognitiveStateNameOf(boss()));
    EXPECT_TRUE(watch(150'000)) << complaint;
    // The boss must still be in that state at the end, or the quiet could be due to its having
    // gone back to fighting.
    EXPECT_EQ(agentOf(boss()).getCurrentState()->getName(), cognitiveStateNameOf(boss()));

    // With its agent paused, the boss stays 100 beyond the right edge and does not walk back in.
    // The time allowed is the same as before, but now it must end in a complaint.
    game().engine.ai.pause();
    boss().setPosition({W + 100, STANDING_LINE});
    EXPECT_FALSE(watch(150'000));
    EXPECT_THAT(complaint, HasSubstr("Nobody lands a blow"));
}

TEST_F(WatchedBattle, ASuperMovesVictimMayLieWhileItsPerformerReelsButNoLonger) {
    startQuietFight(FighterId::ETHOPIA_SAFARI);
    FighterActor& victim = *minions()[0];
    FighterActor& assailant = *minions()[1];
    victim.setPosition(player().getPosition() + player().forward(150));
    // Far out of the way, so that the super move takes the other minion and this one can strike
    // later.
    assailant.setPosition({-5000, STANDING_LINE});
    player().setDexterityLevel(player().getMaxDexterityLevel());
    press(platform::Key::Space);
    ASSERT_TRUE(watch(1000, [&] { return !victim.isActiveInScene(); }));

    // Puts the assailant 170 behind the player and, facing the same way, turned towards the
    // player's back.
    assailant.setPosition(player().getPosition() + player().forward(-REACH));
    assailant.setFacingDirection(player().getFacingDirection());
    assailant.addToMoveQueue(*assailant.getActorMoves().hasMove("KICK"));
    ASSERT_TRUE(watch(1000, [&] { return player().isShowing(vandrel::DIZZY_ANIMATION); }));
    // As blow after blow would, for longer than any wake-up takes: the cut super move stops only when this ends.
    for (int blow = 0; blow < 25; ++blow) {
        // Restarting the animation every 100 ms keeps the player reeling for 2500 ms in all, while
        // the victim lies out of the scene without a complaint.
        player().playAnimation(vandrel::DIZZY_ANIMATION);
        ASSERT_TRUE(watch(100)) << complaint;
    }
    EXPECT_FALSE(victim.isActiveInScene());
    // Once the reeling is no longer renewed, the victim has to be back in the scene within this
    // time, still without a complaint.
    EXPECT_TRUE(watch(4500)) << complaint;
    EXPECT_TRUE(victim.isActiveInScene());

    // Now no super move accounts for the victim's absence, so the same 2500 ms that passed quietly
    // above must bring the complaint.
    victim.setActiveInScene(false);
    EXPECT_FALSE(watch(2500));
    EXPECT_THAT(complaint, HasSubstr("nothing wakes it"));
}

} // namespace
} // namespace playtest
