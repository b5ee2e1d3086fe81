/*
 * Checks what a battle does around its fighters: how strong enemies are, when their nerve fails,
 * how fallen minions return, when the boss enters and when drinks drop. Tests that need full
 * control start a quiet fight, in which the minions are far off with their agents resting, then
 * change one thing and run the host for a measured time. The others play a normal fight through
 * its stages. Timings are measured on the host's clock.
 */
#include "code/ai/AgentNames.h"
#include "tests/code/battle/BattleFixture.h"

namespace zorvane {
namespace {

using namespace vandrel;
using testing::AnyOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::StartsWith;

class Enemies : public BattleFixture {
protected:
    /// The state that the enemy's transitions lead to when it stands at `x` with a share of its health.
    std::string nextState(FighterActor& enemy, const std::string& state, double x, double healthShare) {
        // Health is given as a share of 1000, so 0.35 becomes 350. The initial health is set again
        // on every call, because looking for a next state can change it. The state found is not
        // entered; its name is returned without the enemy's own name in front.
        enemy.setPosition({x, STANDING_LINE});
        enemy.setInitialHealthLevel(1000);
        enemy.setHealthLevel(1000 * healthShare);
        const AIState* next = agentOf(enemy).hasState(enemy.getName() + state + "State")->findNext();
        return next ? next->getName().substr(enemy.getName().size()) : "stays";
    }
};

TEST_F(Enemies, GrowStrongerWithEveryStageAndEthiopiaBorrowsItsMinions) {
    startFight();
    // 500 at the start, 700 at stage 3 and 900 at stage 5 make 100 more for each stage. The
    // minions are asked for again after each advance, since the fight is then a new one.
    EXPECT_EQ(minions()[0]->getHealthLevel(), 500);
    advanceToStage(3);
    EXPECT_EQ(minions()[0]->getHealthLevel(), 700);
    advanceToStage(5);
    EXPECT_EQ(minions()[2]->getInitialHealthLevel(), 900);
    EXPECT_THAT(minions()[0]->getName(), StartsWith("Zulu"));
    EXPECT_THAT(minions()[2]->getName(), StartsWith("NaijaNinja"));
    EXPECT_EQ(boss().getDexterityLevel(), boss().getMaxDexterityLevel());
    EXPECT_FALSE(boss().isActiveInScene());
}

TEST_F(Enemies, EnterWithHalfTheirHealthUnderTheCheatButReturnWithAll) {
    startFight(FighterId::GHANA_TESONA, "DUSKWIND");
    FighterActor& minion = *minions()[0];
    EXPECT_EQ(minion.getHealthLevel(), 250);
    fell(minion);
    // Half health applies to the first entry only: 250 of 500 now, and the full 500 once the
    // minion is up again.
    ASSERT_TRUE(host.runUntil([&] { return !minion.isKnockedOut(); }, 5000));
    EXPECT_EQ(minion.getHealthLevel(), 500);
    clearMinions();
    EXPECT_EQ(boss().getHealthLevel(), boss().getInitialHealthLevel() / 2);
}

TEST_F(Enemies, LoseAndRegainTheirNerveByHealthAndDistance) {
    startQuietFight();
    // Distances in the table count from 300. A minion at 500 is 200 away and loses its nerve with
    // 0.1 to 0.35 of its health, both included; at 501 it is too far. It recovers at 800, which is
    // 500 away, but not at 799, while on the left -50 is enough at 350 away.
    player().setPosition({300, STANDING_LINE});
    FighterActor& minion = *minions()[0];
    const struct {
        FighterActor& enemy;
        const char* state;
        double x;
        double health;
        const char* next;
    } cases[] = {
        {minion, "Offensive", 500, 0.36, "stays"},
        {minion, "Offensive", 500, 0.35, "DefensiveState"},
        {minion, "Offensive", 500, 0.1, "DefensiveState"},
        {minion, "Offensive", 500, 0.09, "stays"},
        {minion, "Offensive", 501, 0.2, "stays"},
        {minion, "Defensive", 799, 0.2, "stays"},
        {minion, "Defensive", 800, 0.2, "OffensiveState"},
        {minion, "Defensive", -50, 0.2, "OffensiveState"},
        {boss(), "Cognitive", 500, 0.26, "OffensiveState"},
        {boss(), "Cognitive", 500, 0.25, "stays"},
        {boss(), "Cognitive", -196, 0.25, "OffensiveState"},
        {boss(), "Cognitive", 500, 0.24, "DefensiveState"},
        {boss(), "Offensive", 500, 0.36, "stays"},
        {boss(), "Offensive", 500, 0.3, "CognitiveState"},
        {boss(), "Defensive", 800, 0.2, "CognitiveState"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(nextState(each.enemy, each.state, each.x, each.health), each.next)
            << each.enemy.getName() << ' ' << each.state << " at " << each.x << " with " << each.health;
    // The boss's last case set 1000 as its initial health and 200 as its health. That the initial
    // health now reads 200 shows that finding the way back to the cognitive state lowered it to
    // what was left.
    EXPECT_EQ(boss().getInitialHealthLevel(), 200);
    EXPECT_EQ(minion.getDisplayObject().tint(), (platform::Color{1, 0.4, 0.4}));
}

using Director = BattleFixture;

TEST_F(Director, AFallenMinionLiesFadesAndComesBackFromAnEdge) {
    startQuietFight();
    FighterActor& minion = *minions()[0];
    fell(minion);
    ASSERT_TRUE(host.runUntil([&] { return host.timesPlayed("enemykosound.ogg") == 1; }, 2000));
    // Times count from the sound of the fall. After 2450 ms the body has faded to 0.55, after 2750
    // it still lies there, and by 2810 it is back at an edge with full opacity and no tint.
    host.run(2450);
    EXPECT_NEAR(minion.getDisplayObject().alpha(), 0.55, 1e-9);
    host.run(300);
    EXPECT_TRUE(minion.isKnockedOut());
    host.run(60);

    EXPECT_FALSE(minion.isKnockedOut());
    EXPECT_EQ(minion.getDisplayObject().alpha(), 1);
    EXPECT_EQ(minion.getDisplayObject().tint(), platform::WHITE);
    EXPECT_THAT(minion.getPosition().x, AnyOf(DoubleNear(-500, 10), DoubleNear(W + 500, 10)));
    // The quiet fight had switched this minion's agent off and the others are still resting, so a
    // wounded player means that coming back switched it on again.
    EXPECT_TRUE(host.runUntil([&] { return player().getHealthLevel() < player().getInitialHealthLevel(); }, 15'000));
}

TEST_F(Director, AMinionKnockedOutWhileOutOfPlayComesBackAtOnce) {
    startQuietFight();
    FighterActor& minion = *minions()[0];
    minion.setActiveInScene(false);
    fell(minion);
    // One tick is enough: a minion out of play skips the lying and fading, and its fall makes no
    // sound.
    host.tick();
    EXPECT_EQ(minion.getHealthLevel(), 500);
    EXPECT_TRUE(minion.isActiveInScene());
    EXPECT_EQ(host.timesPlayed("enemykosound.ogg"), 0);
}

TEST_F(Director, TheBossEntersAfterTheStagesQuotaOnTheFarSideAndIsIntroduced) {
    startFight();
    // A player exactly at the middle counts as being on the left, so the boss enters at the right;
    // one unit further and it enters at the left. The quota goes from 9 to 18 with the next stage.
    for (const auto& [quota, playerX, bossX] : {std::tuple{9, W / 2, W + 200}, {18, W / 2 + 1, -200}}) {
        // The records start afresh in each round, so the count of falls and the printed line
        // belong to this stage alone.
        host.clearRecords();
        player().setPosition({playerX, STANDING_LINE});
        clearMinions();
        EXPECT_THAT(host.printedLines(),
                    ElementsAre("Activating boss at position " + std::to_string(static_cast<int>(bossX)) + " , 608"));
        host.run(1900);
        EXPECT_TRUE(battle().isQelNarrativeComplete());
        host.run(5000);
        EXPECT_TRUE(driver->isShown("NarrativeUI"));
        EXPECT_EQ(host.timesPlayed("enemykosound.ogg"), quota);
        // Seconds after entering, the boss has not moved: it waits for its line to end and sets
        // off only after the skip.
        EXPECT_EQ(boss().getPosition().x, bossX);

        driver->tap("SkipNarrativeUIButton");
        host.run(500);
        EXPECT_NE(boss().getPosition().x, bossX);
        fell(boss());
        runUntilNextFight();
    }
}

TEST_F(Director, AMinionReturnsDuringASuperMoveAndABossThatItDrainedEntersWhole) {
    startQuietFight();
    // With a single point of health the boss is knocked out by the super move, although it has not
    // entered yet.
    boss().setHealthLevel(1);
    FighterActor& minion = *minions()[0];
    fell(minion);
    // Below 0.3 the fade is nearly over, so the minion's return falls within the super move
    // started next.
    ASSERT_TRUE(host.runUntil([&] { return minion.getDisplayObject().alpha() < 0.3; }, 5000));
    player().setDexterityLevel(50);
    press(platform::Key::Space);
    ASSERT_TRUE(host.runUntil([&] { return !minion.isKnockedOut(); }, 1000));
    EXPECT_TRUE(player().isShowing(SUPER_MOVE));
    host.run(3000);
    EXPECT_TRUE(minion.isActiveInScene());
    ASSERT_TRUE(boss().isKnockedOut());

    meetBoss();
    EXPECT_EQ(battle().phase(), BattlePhase::Fight);
    EXPECT_EQ(boss().getHealthLevel(), boss().getInitialHealthLevel());
    // Exactly one visible sprite means that no frame of the earlier fall is left showing beside
    // the boss's present animation.
    EXPECT_EQ(std::ranges::count_if(boss().getAnimationStateSet().getSharedSprites(), &platform::Sprite::isVisible), 1);
}

TEST_F(Director, NoBossLineIsSpokenOverAFallenPlayer) {
    startFight();
    clearMinions();
    fell(player());
    host.run(2500);
    // This is true before a line begins as well as after it ends, so here it says that none was
    // started.
    EXPECT_TRUE(battle().isQelNarrativeComplete());
}

TEST_F(Director, PullsBackAStrayAndPartsAMinionFromThePlayer) {
    startQuietFight();
    FighterActor& stray = *minions()[0];
    agentOf(stray).changeState(defensiveStateNameOf(stray));
    stray.setPosition({-300, STANDING_LINE});
    FighterActor& limpet = *minions()[1];
    // The limpet is 6 to the right of the player and is moved 200 to the left, which leaves it at
    // 6 - 200 = -194 from the player.
    limpet.setPosition(player().getPosition() + Vec2{6, 0});
    host.tick();
    EXPECT_EQ(stray.getPosition().x, -10);
    // The quiet fight had this agent resting, so pulling the stray back also wakes it and sends it
    // straight into the approach.
    EXPECT_TRUE(agentOf(stray).isEnabled());
    EXPECT_EQ(agentOf(stray).getCurrentState()->getActiveSequence()->getName(), APPROACH_SEQUENCE);
    EXPECT_EQ(limpet.getPosition().x, player().getPosition().x - 194);
}

TEST_F(Director, DropsADrinkForAWoundedPlayerAtMostOnceAMinuteEvenAcrossBattles) {
    startQuietFight();
    player().setHealthLevel(0.9 * player().getInitialHealthLevel());
    host.run(2000);
    EXPECT_FALSE(pickup("HealthDrinkInstance"));
    player().setHealthLevel(0.2 * player().getInitialHealthLevel());
    host.tick();
    const double dropTime = now();
    EXPECT_TRUE(pickup("HealthDrinkInstance1"));
    // The drink still lies there after 14,900 ms and is gone by 15,100, so it lasts about 15
    // seconds.
    host.run(14'900);
    EXPECT_NEAR(pickup("HealthDrinkInstance1")->getPosition().y, 0.75 * H, 5.5);
    host.run(200);
    EXPECT_FALSE(pickup("HealthDrinkInstance"));

    driver->tap("BattleStatePauseBtn");
    driver->tap("QuitGameBtnUI");
    // A new battle neither restarts the minute nor the numbering: the next drink is the second,
    // 60,000 ms after the first.
    startQuietFight();
    player().setHealthLevel(1);
    ASSERT_TRUE(host.runUntil([&] { return pickup("HealthDrinkInstance2"); }, 60'000));
    EXPECT_NEAR(now() - dropTime, 60'000, 1);
}

TEST_F(Director, UnderTheCheatADrinkAlwaysLiesOnTheOtherSideOfTheScreen) {
    startQuietFight(FighterId::GHANA_TESONA, "TULIP");
    // The drink lies 500 away from the player, to the right for 200 and 470 and to the left for
    // 505 and 700, held between 30 and 860. So 470 gives 970, cut to 860, and 505 gives 5, raised
    // to 30.
    for (const auto& [playerX, drinkX] : {std::pair{200, 700}, {470, 860}, {505, 30}, {700, 200}}) {
        player().setPosition({static_cast<double>(playerX), STANDING_LINE});
        // Putting the present drink out of use makes room for a new one, placed by where the
        // player stands now.
        pickup("HealthDrinkInstance")->setCurrentState(INACTIVE_STATE);
        host.tick(2);
        EXPECT_EQ(pickup("HealthDrinkInstance")->getPosition().x, drinkX);
    }
}

} // namespace
} // namespace zorvane
