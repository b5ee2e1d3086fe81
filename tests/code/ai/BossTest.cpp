/*
 * Checks the boss's offensive, defensive and cognitive states against a hero who takes no
 * decisions. A test enters a state through AITest, often forces one of its sequences, and then
 * takes one of two ways: it runs the whole host until a sequence or an event turns up, or it
 * tallies the moves queued while only the agents update. The fixture's constructor places the
 * fighters first, and a test that needs other values overwrites them.
 */
#include "code/ai/BossFighterStates.h"
#include "tests/code/ai/AITest.h"

namespace zorvane {
namespace {

using namespace vandrel;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;

class Boss : public AITest {
protected:
    Boss() {
        standAt(foe, 540);
        foe.setDexterityLevel(50);
        hero.setHealthLevel(10'000);
    }

    /// A block gives way only by chance while the target attacks.
    void keepHeroAttacking() {
        hero.setActiveInScene(false);
        hero.setFighterState(FS_ACTION);
    }

    /// From then on it has its back to the hero, and so drops its guard at once.
    void turnFoeAway() { foe.setFacingDirection(hero.getFacingDirection()); }
};

TEST_F(Boss, ItWalksUpDashesAndLandsBlows) {
    standAt(foe, 800);
    enter<BossOffensiveState>().changeSeqence(APPROACH_SEQUENCE);
    ASSERT_TRUE(runUntilSequence("Offensive_ExecMoveSeq"));
    EXPECT_NEAR(foeX(), 450, 2.1);
    EXPECT_TRUE(runUntilEvent("foe start DASHFRONT", 5 * LONG_ENOUGH));
    EXPECT_TRUE(runUntilEvent("foe lands KICK on hero", LONG_ENOUGH));
}

TEST_F(Boss, ItDashesMoreOftenAtAHigherDifficulty) {
    constexpr int TICKS = 15'000;
    // A rate is the number of dashes in fifteen ticks. At difficulty 5, for example, 3 in 15 means
    // about 3000 dashes in the 15,000 ticks, and the tolerance of 0.2 admits 2800 to 3200.
    // Difficulty 9 expects no more than 6 does.
    for (const auto& [difficulty, inFifteen] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 5}, {9, 5}}) {
        enter<BossOffensiveState>(difficulty);
        EXPECT_NEAR(tally(TICKS)["DASHFRONT"] * 15.0 / TICKS, inFifteen, 0.2) << difficulty;
    }
}

TEST_F(Boss, OnlyAtFullHealthDoesItQueueItsSuperMove) {
    enter<BossOffensiveState>();
    // The tally is a map, so its keys come in alphabetical order whatever the order of queueing,
    // and a sixth kind of move would fail the match.
    EXPECT_THAT(tally(600), ElementsAre(Key("COMBO"), Key("DASHFRONT"), Key("KICK"), Key("PUNCH"), Key("SUPERMOVE")));

    foe.decreaseHealthLevel(1);
    // If kick, punch, combo and super move are picked equally often, say once each, kicks and
    // punches come to 1 + 1 + 0.1 = 2.1 for every combo.
    auto counts = tally(60'000);
    EXPECT_EQ(counts["SUPERMOVE"], 0);
    // One pick in ten of the super move becomes a kick or a punch.
    EXPECT_NEAR(1.0 * (counts["KICK"] + counts["PUNCH"]) / counts["COMBO"], 2.1, 0.05);
}

TEST_F(Boss, ItFollowsUpAComboToItsLastStep) {
    enter<BossOffensiveState>();
    ASSERT_TRUE(host.runUntil([&] { return sequence() == "Offensive_ComboExectionSeq" && foe.isShowing("STEP1"); },
                              10 * LONG_ENOUGH));
    // Clearing here drops the start of the combo and of its first step, so that the exact match
    // below sees only what follows STEP1.
    events.clear();
    ASSERT_TRUE(runUntilSequence("Offensive_ExecMoveSeq"));
    EXPECT_THAT(events, ElementsAre("foe start STEP2"));
}

TEST_F(Boss, ItQueuesEachStepOnceSoThatTheComboCannotStartOver) {
    enter<BossOffensiveState>();
    // The agent rests while the combo is queued and started, so it cannot queue a move of its own.
    // The combo is then in the queue before the tally begins and is not counted.
    agent.enable(false);
    queue(foe, "COMBO");
    host.tick();
    agent.enable(true);
    agent.getCurrentState()->changeSeqence("Offensive_ComboExectionSeq");
    EXPECT_THAT(tally(5), ElementsAre(std::pair{"STEP1", 1}));
}

TEST_F(Boss, ItWaitsForTheRageOfASuperMoveOnlyWhereItCanBeSeen) {
    standAt(foe, 900);
    foe.setDexterityLevel(49);
    queue(foe, "SUPERMOVE");
    enter<BossOffensiveState>().changeSeqence(APPROACH_SEQUENCE);
    host.run(1000);
    EXPECT_EQ(foeX(), 900);

    standAt(foe, 1300);
    EXPECT_TRUE(runUntilSequence("Offensive_ExecMoveSeq"));
}

TEST_F(Boss, AHitTurnsItsWalkIntoABlock) {
    enter<BossOffensiveState>().changeSeqence(APPROACH_SEQUENCE);
    queue(hero, "KICK");
    // 475 is short of 450, where the approach ends, so the blow meets a foe that is still walking.
    standAt(foe, 475);
    ASSERT_TRUE(runUntilEvent("hero lands KICK on foe"));
    EXPECT_EQ(sequence(), "Offensive_BlockSeq");
    EXPECT_THAT(host.printedLines(), ElementsAre("Moving to block"));
    EXPECT_TRUE(runUntilSequence("Offensive_ExecMoveSeq"));
}

TEST_F(Boss, EveryDefenceBeginsWithABlock) {
    keepHeroAttacking();
    const AIState& state = enter<BossDefensiveState>();
    int blockingTicks = 0;
    constexpr int ROUNDS = 200;
    for (int round = 0; round < ROUNDS; ++round) {
        agent.changeState(state.getName());
        ASSERT_TRUE(host.runUntil(
            [&] {
                // Counted inside the condition, which runUntil evaluates as it goes. An average of
                // 9 over 200 rounds stands for about 1800 blocking ticks.
                blockingTicks += foe.getFighterState() == FS_DEFENCE ? 1 : 0;
                return sequence() != "Defensive_BlockSeq";
            },
            LONG_ENOUGH));
    }
    EXPECT_NEAR(1.0 * blockingTicks / ROUNDS, 9, 2);
    EXPECT_THAT(host.printedLines(), testing::Each("Defensive block"));
    EXPECT_THAT(events, testing::Each("foe start BLOCK"));
}

TEST_F(Boss, NoBlockOutlastsItsSequenceOrItsState) {
    turnFoeAway();
    enter<BossDefensiveState>();
    host.tick();
    EXPECT_EQ(foe.getFighterState(), FS_STANCE);

    keepHeroAttacking();
    foe.setFacingDirection(FACING_DIRECTION_LEFT);
    enter<BossDefensiveState>();
    ASSERT_TRUE(runUntilEvent("foe start BLOCK"));
    // Here the guard is still up when another state takes over, so the state being left has to
    // lower it.
    enter<BossCognitiveState>();
    host.tick();
    EXPECT_EQ(foe.getFighterState(), FS_STANCE);
}

TEST_F(Boss, LeavingItsBlockStopsAnInterruptedMove) {
    queue(foe, "SUPERMOVE");
    host.tick();
    turnFoeAway();
    enter<BossDefensiveState>();
    host.tick();
    EXPECT_THAT(events, Contains("foe stop SUPERMOVE"));
    EXPECT_EQ(foe.getFighterState(), FS_STANCE);
}

TEST_F(Boss, KnockedOutBehindItsGuardItFallsAllTheWay) {
    turnFoeAway();
    foe.setHealthLevel(0);
    foe.knockOut();
    // Both blocking sequences are entered after the knockout, and neither may replace the falling
    // animation, which has to reach frame 10.
    enter<BossOffensiveState>().changeSeqence("Offensive_BlockSeq");
    host.tick();
    enter<BossDefensiveState>();
    host.run(MOVE_TIME);
    EXPECT_EQ(foe.getActiveAnimation().getCurrentFrame(), 10);
    EXPECT_FALSE(agent.isEnabled());
}

} // namespace
} // namespace zorvane
