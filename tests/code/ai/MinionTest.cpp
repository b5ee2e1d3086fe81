/*
 * Checks the minion's offensive and defensive states: how it closes in, when it attacks, and how
 * far and which way it retreats. Tests set positions and health, enter a state and compare where
 * the foe stops, what it queued and which events were recorded. The exact positions rest on a walk
 * of about 2 a tick, so most tolerances are one step or half a step.
 */
#include "code/ai/NPCFighterStates.h"
#include "tests/code/ai/AITest.h"

namespace zorvane {
namespace {

using namespace vandrel;
using testing::ElementsAre;
using testing::IsEmpty;

class Minion : public AITest {
protected:
    Minion() {
        // Without these two moves the kick is the only attack the tests see picked, which makes
        // the choice a draw from 1 to 1.
        foe.getActorMoves().removeMove("SUPERMOVE");
        foe.getActorMoves().removeMove("COMBO");
        hero.setHealthLevel(10'000);
    }

    /// Where a new defensive state's sequence takes the foe.
    double retreatFrom(double x, double heroX, std::string_view name = "Defensive_NavSeq") {
        standAt(foe, x);
        standAt(hero, heroX);
        enter<NPCDefensiveState>().changeSeqence(name);
        EXPECT_TRUE(runUntilSequence("SafeRevertToOffensiveSeq"));
        // The end is read before the extra tick, in which the revert sequence runs and may set the
        // foe in motion again.
        const double end = foeX();
        host.tick();
        return end;
    }
};

TEST_F(Minion, ItWalksUpAttacksAndFollowsOnlyATargetThatGetsWellAway) {
    enter<NPCOffensiveState>();
    host.run(1000);
    EXPECT_NEAR(foeX(), 800 - WALK_SPEED, 5);
    ASSERT_TRUE(runUntilEvent("foe lands KICK on hero", LONG_ENOUGH));
    EXPECT_NEAR(foeX(), 450, 2.1);
    EXPECT_THAT(events, ElementsAre("foe start WALK1", "foe stop WALK1", "foe start KICK", "foe lands KICK on hero"));

    // The hero now stands on the foe's other side, so the foe turns right but keeps attacking. The
    // limit lies between 249 and 251, and foeX() is read anew for each placement.
    standAt(hero, foeX() + 249);
    host.run(1000);
    EXPECT_EQ(sequence(), "Offensive_ExecMoveSeq");
    EXPECT_EQ(foe.getFacingDirection(), FACING_DIRECTION_RIGHT);
    standAt(hero, foeX() + 251);
    host.tick();
    EXPECT_EQ(sequence(), APPROACH_SEQUENCE);
}

TEST_F(Minion, AWalkLeftOverFromARetreatDoesNotKeepItFromAttacking) {
    for (const auto& [walk, x] : {std::pair{"WALK2", 800.0}, {"WALK2", 440.0}, {"WALK1", 440.0}}) {
        // The brackets make the right side a std::string first; without them two character
        // pointers would be added, which does not compile.
        SCOPED_TRACE(walk + (" at " + std::to_string(x)));
        // With the agent off, the last round's moves can run out and the leftover walk is under
        // way before the new state is entered. Clearing the events then keeps an earlier kick from
        // satisfying the wait.
        agent.enable(false);
        host.run(1000);
        standAt(foe, x);
        queue(foe, walk);
        host.tick();
        events.clear();
        agent.enable(true);
        enter<NPCOffensiveState>();
        EXPECT_TRUE(runUntilEvent("foe lands KICK on hero", LONG_ENOUGH));
    }
}

TEST_F(Minion, ItRollsOnceATickAndPicksOnlyWhenTheRollIsLucky) {
    standAt(foe, 500);
    enter<NPCOffensiveState>();
    // A copy of the generator, taken after the state is entered, draws the same numbers as the
    // agent without using up any of them. The loop repeats the agent's draws in order: one from 1
    // to 30 each tick, and a second only when the first is 2. An extra or missing draw would put
    // the two out of step.
    platform::Random twin = engine.platform.random();
    int kicks = 0;
    for (int tick = 0; tick < 900; ++tick)
        if (twin.between(1, 30) == 2)
            kicks += twin.between(1, 1);
    EXPECT_THAT(tally(900), ElementsAre(std::pair{"KICK", kicks}));

    hero.setHealthLevel(0);
    EXPECT_THAT(tally(900), IsEmpty());
    // The twin drew nothing during the second tally, so equal numbers here prove that the agent
    // did not roll either while its target had no health.
    EXPECT_EQ(engine.platform.random().between(1, 1'000'000), twin.between(1, 1'000'000));
}

TEST_F(Minion, ItIdlesWhenItIsWithinReachWithoutHavingWalked) {
    // 440 is already nearer than 450, where an approach stops, so no walk ever begins.
    standAt(foe, 440);
    enter<NPCOffensiveState>().changeSeqence(APPROACH_SEQUENCE);
    host.run(5000);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Minion, ItStandsWhileDizzyAndSwitchesOffWithoutHealth) {
    enter<NPCOffensiveState>().changeSeqence(APPROACH_SEQUENCE);
    foe.setFighterState(FS_DIZZY);
    EXPECT_THAT(tally(5), IsEmpty());
    EXPECT_TRUE(agent.isEnabled());
    foe.setHealthLevel(0);
    host.tick();
    EXPECT_FALSE(agent.isEnabled());
}

TEST_F(Minion, ItRetreatsWithItsBackTurnedThenFacesAboutAndAttacks) {
    standAt(foe, 450);
    enter<NPCDefensiveState>();
    host.tick();
    // The first tick only turns the foe round; its position changes from the next one on.
    EXPECT_EQ(foe.getFacingDirection(), FACING_DIRECTION_RIGHT);
    EXPECT_EQ(foeX(), 450);

    ASSERT_TRUE(runUntilSequence("Defensive_ExecMoveSeq"));
    EXPECT_NEAR(foeX(), 590, 2.1);
    EXPECT_EQ(foe.getFacingDirection(), FACING_DIRECTION_LEFT);
    EXPECT_EQ(foe.getFighterState(), FS_STANCE);
    EXPECT_TRUE(runUntilEvent("foe start KICK", LONG_ENOUGH));
}

TEST_F(Minion, TheLessHealthIsLeftTheFurtherItKeepsAway) {
    AIState& state = enter<NPCDefensiveState>();
    for (const auto& [health, next] :
         {std::pair{11, "Defensive_ExecMoveSeq"}, {10, "Defensive_StepBackNavSeq"}, {5, "Defensive_NavSeq"}}) {
        foe.setHealthLevel(health);
        // The same state serves all three rounds, so each has to be put back into the sequence
        // that the health is judged from.
        state.changeSeqence("Defensive_ExecMoveSeq");
        host.tick();
        EXPECT_EQ(sequence(), next);
    }
}

TEST_F(Minion, ItStepsBackFacingATargetThatDoesNotWalk) {
    standAt(foe, 450);
    enter<NPCDefensiveState>().changeSeqence("Defensive_StepBackNavSeq");
    host.tick(10);
    // Ten ticks at 2 each take it from 450 to 470. Once the hero walks, ten more ticks add
    // nothing.
    EXPECT_NEAR(foeX(), 470, 0.1);
    EXPECT_TRUE(foe.isShowing("WALK2"));
    EXPECT_EQ(foe.getFacingDirection(), FACING_DIRECTION_LEFT);

    hero.playAnimation("WALK1");
    host.tick(10);
    EXPECT_NEAR(foeX(), 470, 0.1);
}

// It stops within 10 of its point, at about 2 a tick.
TEST_F(Minion, ARetreatEndsAtTheEdgesOfTheStage) {
    EXPECT_NEAR(retreatFrom(100, 300), 19, 1.1);
    EXPECT_NEAR(retreatFrom(720, 300), 901, 1.1);
    EXPECT_NEAR(retreatFrom(153, 300), 12, 1.1);
    EXPECT_NEAR(retreatFrom(153, 300, "Defensive_StepBackNavSeq"), 19, 1.1);
}

TEST_F(Minion, OnTopOfItsTargetItRetreatsAgainstItsFacing) {
    EXPECT_NEAR(retreatFrom(300, 300), 441, 1.1);
}

TEST_F(Minion, ItRestsOnceItsTargetIsGone) {
    enter<NPCOffensiveState>();
    // The hero leaves after the state has been entered, so the state has to notice that the target
    // it was given is no longer in the scene.
    scene.removeFromScene(hero);
    host.run(1000);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace zorvane
