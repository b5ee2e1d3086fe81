/*
 * Follows a victim from the blow that floors it until it is up again or stays down. Most tests
 * start a move and then call landHit, with the victim up to 3000 away so that real collisions
 * cannot add hits of their own; the slide tests and a few others let the collision happen. Once
 * the hit is in, the clock is run and position, state and being in play are read. Several tests
 * break into a fall half way to check that its timer or slide does not reach into what comes next.
 */
#include "tests/code/fighters/Ring.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace zorvane {
namespace {

using namespace vandrel;
using enum FighterId;

/// Sends the player through a dash that hits this victim once, wherever it stands.
void dashInto(Ring& ring, FighterActor& victim, const char* dash = "DASHFRONT") {
    // Start also ticks once, which makes the dash the active move; landHit reads that move and
    // needs it to be there.
    ring.start(ring.player, dash);
    ring.landHit(ring.player, victim);
}

/// The same for the blow that ends the South Africa fighter's combo.
void finishOff(Ring& ring, FighterActor& victim) {
    ring.playUpToLastStep("PUNCH");
    // Frame 5 is the first on which this step finishes its victim; an earlier one would land as a
    // plain blow.
    ring.player.setFrame(5);
    ring.landHit(ring.player, victim);
}

TEST(KnockDown, ADashPushesItsVictimAndKeepsItOutOfPlayFor800Milliseconds) {
    for (const auto& [id, dash, push] : {std::tuple{GHANA_TESONA, "DASHFRONT", 221.0},
                                         {ETHOPIA_SAFARI, "DASHFRONT", 130.0},
                                         {EGYPT_SEKHORA, "SLIDE", 130.0}}) {
        SCOPED_TRACE(describe(id));
        Ring ring(id, FACING_DIRECTION_LEFT);
        FighterActor& victim = ring.addOpponent(MUMMY_WARRIOR, 3000);
        const double stood = victim.getPosition().x;
        dashInto(ring, victim, dash);
        // The attacker faces left, so the push lowers x.
        EXPECT_NEAR(victim.getPosition().x, stood - push, 0.01);

        // The two runs add up to 780 + 30 = 810 ms and so bracket the 800: still down after the
        // first, up after the second.
        ring.host.run(780);
        EXPECT_TRUE(victim.isShowing(KO_ANIMATION));
        EXPECT_FALSE(victim.isActiveInScene() || ring.agentOf(victim).isEnabled());
        ring.host.run(30);
        EXPECT_TRUE(victim.isActiveInScene() && ring.agentOf(victim).isEnabled());
        EXPECT_EQ(victim.getFighterState(), FS_STANCE);
    }
}

TEST(KnockDown, ASlideLandsFromAsFarAsABossStartsOneButDoesNotDragItsVictimAcrossTheStage) {
    for (const double distance : {100, 150, 250}) {
        SCOPED_TRACE(distance);
        Ring ring(EGYPT_SEKHORA);
        ring.addOpponent(MUMMY_WARRIOR, distance);
        ring.tapKeysOf("SLIDE");
        ring.finishMove(ring.player);
        EXPECT_GE(ring.hits.size(), 1u);
        // Two hits are tolerated, but a slide that carried its victim along would go on hitting
        // it.
        EXPECT_LE(ring.hits.size(), 2u);
    }
}

TEST(KnockDown, EgyptsBodyStaysWhereItIsDrawnAllThroughHisSlideAndCanBeStruckThere) {
    // Far enough for the slide's foot to have passed underneath before he gets there.
    for (const double distance : {400, 500}) {
        SCOPED_TRACE(distance);
        Ring ring(EGYPT_SEKHORA);
        FighterActor& minion = ring.addOpponent(MUMMY_WARRIOR, distance);
        const auto placeOf = [&](EffectPart part) {
            // Places are taken relative to the fighter, so that the distance he slides drops out
            // and just a shift of the part against his body shows.
            return ring.player.getCollisionPart(part)->getPosition() - ring.player.getPosition();
        };
        const Vec2 torso = placeOf(EP_TORSO);
        const Vec2 arm = placeOf(EP_ARM);
        ring.tapKeysOf("SLIDE");
        ring.start(minion, "PUNCH");

        int frame = 0;
        ASSERT_TRUE(ring.host.runUntil(
            [&] {
                if (ring.player.isShowing("SLIDE")) {
                    frame = ring.player.getActiveAnimation().getCurrentFrame();
                    EXPECT_EQ(placeOf(EP_TORSO), torso) << "frame " << frame;
                    EXPECT_EQ(placeOf(EP_ARM), arm) << "frame " << frame;
                }
                return !ring.hits.empty();
            },
            300));
        // The first hit has to be the minion's punch. Had the slide struck first, the minion would
        // stand here as the victim.
        EXPECT_EQ(ring.hits.front().victim, &ring.player);
        EXPECT_EQ(ring.hits.front().animation, "PUNCH");
        // Frame keeps its 0 unless the slide was seen, so this also proves that the punch met him
        // during the slide and not before it.
        EXPECT_GE(frame, 3);
    }
}

TEST(KnockDown, ABossesDashFloorsAPlayerWhoBlocksAndThePlayerGetsUpAgain) {
    Ring ring(GHANA_TESONA);
    FighterActor& boss = ring.addOpponent(NIGERIA_WEMBARA, 400);
    ring.start(ring.player, "BLOCK");
    ring.start(boss, "DASHFRONT");
    ASSERT_TRUE(ring.host.runUntil([&] { return !ring.hits.empty(); }, 300));
    // Even a blocked dash costs a little, 1.25 of the 700, and still leaves him dizzy.
    EXPECT_EQ(ring.player.getHealthLevel(), 700 - 1.25);
    EXPECT_EQ(ring.player.getFighterState(), FS_DIZZY);
    EXPECT_TRUE(ring.host.runUntil([&] { return ring.player.getFighterState() == FS_STANCE; }, 1500));
}

TEST(KnockDown, AVictimThatADashKnocksOutStaysKnockedOutAndFallsInFullView) {
    Ring ring(GHANA_TESONA);
    FighterActor& victim = ring.addOpponent(MUMMY_WARRIOR, 300);
    victim.setHealthLevel(5);
    ring.tapKeysOf("DASHFRONT");
    ring.finishMove(ring.player);
    // A dash takes a surviving victim out of play. One that it knocks out must stay in, or its
    // fall would not be seen.
    EXPECT_TRUE(victim.isActiveInScene());
    ring.host.run(2000);
    EXPECT_TRUE(victim.isKnockedOut() && victim.isShowing(KO_ANIMATION));
}

TEST(KnockDown, AFlingTakesFiftyHealthSlidesItsVictimAndKnocksOutOneThatHasNoneLeft) {
    for (const double health : {500, 40}) {
        Ring ring(SOUTH_AFRICA_TUVO);
        FighterActor& victim = ring.addOpponent(MUMMY_WARRIOR, 3000);
        victim.setHealthLevel(health);
        finishOff(ring, victim);
        const double stood = victim.getPosition().x;
        ring.host.run(1050);
        EXPECT_NEAR(victim.getPosition().x - stood, 250, 0.1);
        // The blow takes 10 and the fling 50: 500 becomes 490 and then 440, while 40 becomes 30
        // and then stops at 0, which knocks the victim out.
        EXPECT_EQ(victim.getHealthLevel(), health == 500 ? 440 : 0);
        EXPECT_EQ(victim.getFighterState(), health == 500 ? FS_STANCE : FS_KNOCKOUT);
        EXPECT_EQ(victim.isShowing(KO_ANIMATION), victim.isKnockedOut());
    }
}

TEST(KnockDown, AMinionThatIsBroughtBackIsNotFlungOn) {
    Ring ring(SOUTH_AFRICA_TUVO);
    FighterActor& victim = ring.addOpponent(MUMMY_WARRIOR, 3000);
    finishOff(ring, victim);
    // Breaks into the fling before any of its time has run. The run below lasts as long as a whole
    // fling, so any part of it that survived would move the victim off its entrance.
    victim.knockOut();
    ring.bringBack(victim);
    const Vec2 entrance = victim.getPosition();
    ring.host.run(1050);
    EXPECT_EQ(victim.getPosition(), entrance);
}

TEST(KnockDown, TheTimerOfAnEarlierFallDoesNotEndALaterOne) {
    Ring ring(GHANA_TESONA);
    FighterActor& victim = ring.addOpponent(MUMMY_WARRIOR, 3000);
    dashInto(ring, victim);
    ring.finishMove(ring.player);
    victim.knockOut();
    ring.bringBack(victim);
    dashInto(ring, victim);
    // The first fall's 800 ms began before the dash was finished, so they run out ahead of the
    // second's. At 700 ms of the second fall the victim must still be down, at 850 up.
    ring.host.run(700);
    EXPECT_FALSE(victim.isActiveInScene());
    ring.host.run(150);
    EXPECT_TRUE(victim.isActiveInScene());
}

TEST(KnockDown, APlayerWhoIsSparedAFatalBlowFightsOn) {
    for (const bool isDownAlready : {false, true}) {
        Ring ring(GHANA_TESONA);
        FighterActor& boss = ring.addOpponent(NIGERIA_WEMBARA, 3000);
        ring.start(boss, "DASHFRONT");
        // In the second round the player is already falling from an earlier hit, so two falls have
        // to be undone.
        if (isDownAlready)
            ring.landHit(boss, ring.player);
        // With 1 health left the blow takes the knock-out path in landHit. The lines after it play
        // the part of the rescue: full health and a dizzy state, from which he must find his own
        // way back to his stance.
        ring.player.setHealthLevel(1);
        ring.landHit(boss, ring.player);

        ring.player.setHealthLevel(700);
        ring.player.setFighterState(FS_DIZZY);
        EXPECT_TRUE(ring.host.runUntil([&] { return ring.player.getFighterState() == FS_STANCE; }, 1500));
        EXPECT_TRUE(ring.player.isActiveInScene());
    }
}

} // namespace
} // namespace zorvane
