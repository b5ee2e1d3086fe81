// What every super move must keep to, however it ends.
#include "tests/code/fighters/Ring.h"

#include <gmock/gmock.h>

namespace zorvane {
namespace {

using namespace vandrel;
using enum FighterId;

// The fighters whose drains in TIMELINES are above zero. The tests on draining loop over these
// alone, so both lists have to change together.
constexpr std::array QUAKING_FIGHTERS{GHANA_TESONA, KENYA_LORUN_VARUTE, NIGERIA_WEMBARA, EGYPT_SEKHORA};

/// Milliseconds from the start.
struct Timeline {
    FighterId id;
    // When the opponent is taken out of play, which is not a knock-out: it keeps its health and
    // wakes up later.
    double knockDown;
    // When the fighter stops showing the move. The opponent's wake-up comes a second after this.
    double end;
    int drains; ///< Updates on which everybody else loses 3 health.
};

constexpr std::array TIMELINES{
    Timeline{GHANA_TESONA, 360, 1500, 65},     Timeline{KENYA_LORUN_VARUTE, 1167, 3500, 186},
    Timeline{SOUTH_AFRICA_TUVO, 680, 1830, 0}, Timeline{NIGERIA_WEMBARA, 714, 1860, 68},
    Timeline{EGYPT_SEKHORA, 625, 5000, 262},   Timeline{ETHOPIA_SAFARI, 477, 3050, 0},
};
// Milliseconds by which an event may come early or late.
constexpr double LEEWAY = 50;

// The longest drain takes 262 * 3 = 786 health, more than the 500 from which a mummy warrior's
// hits are counted elsewhere. With 5000 the opponent outlives every timeline, so it goes down by
// the move's knock-down and not by a knock-out.
FighterActor& addSturdyOpponent(Ring& ring, FighterId id = MUMMY_WARRIOR) {
    FighterActor& opponent = ring.addOpponent(id, 350);
    opponent.setHealthLevel(5000);
    return opponent;
}

void expectStageAtRest(Ring& ring) {
    for (const SceneLayer layer : SCROLLING_LAYERS)
        EXPECT_EQ(ring.scene.getLayerTileManager(layer)->getRootLayer().position(), Vec2{});
    // There may be no dark screen, in which case only the layers are checked. Where there is one,
    // a move may have tinted it and hung it in another layer's cell, so both its parent and its
    // colour must be back.
    if (const auto& darkScreen = ring.battle.RageDarkScreen) {
        EXPECT_EQ(darkScreen->parent(), &ring.scene.getCell(SCENE_FORGROUND_LAYER));
        EXPECT_EQ(darkScreen->tint(), platform::BLACK);
    }
}

void expectUnmarked(FighterActor& fighter) {
    EXPECT_DOUBLE_EQ(fighter.getPosition().y, STANDING_LINE);
    // Goes through the whole set and not just the sprite on show, since a tint or a slowed time
    // scale left on another one would only come to light when that animation plays.
    for (const platform::Sprite* sprite : fighter.getAnimationStateSet().getSharedSprites()) {
        EXPECT_EQ(sprite->tint(), platform::WHITE);
        EXPECT_EQ(sprite->timeScale(), 1);
    }
}

/// Plays each fighter's super move until its opponent is down and the stage shakes, and lets `disturb` act. Some
/// seconds later there must be no trace of the move.
template <class Disturb>
void expectNoTraceAfter(Disturb disturb, bool wakesOpponent = true) {
    for (const Timeline& timeline : TIMELINES)
        for (const FacingDirection facing : FACINGS) {
            SCOPED_TRACE(describe(timeline.id, facing));
            Ring ring(timeline.id, facing);
            FighterActor& victim = addSturdyOpponent(ring);
            // Counted once the opponent is there but before the move starts, so whatever the move
            // creates and fails to remove shows up as a difference at the end.
            const std::size_t objects = ring.engine.platform.display().objectCount();
            ring.start(ring.player, SUPER_MOVE);
            // The opponent is down by now but the move is still running for every fighter. For the
            // first timeline this is 360 + 150 = 510 ms of 1500.
            ring.host.run(timeline.knockDown + 150);
            ASSERT_FALSE(victim.isActiveInScene());

            disturb(ring);
            ring.host.run(3000);
            expectStageAtRest(ring);
            expectUnmarked(ring.player);
            expectUnmarked(victim);
            EXPECT_EQ(ring.engine.platform.display().objectCount(), objects);
            // With wakesOpponent false this demands the opposite: the opponent must not have been
            // woken.
            EXPECT_EQ(ring.isOnTheAttack(victim), wakesOpponent);
        }
}

// Sets animation and state directly, without contact or damage, so the health of the fighter has
// no part in the outcome.
void makeDizzy(FighterActor& fighter) {
    fighter.playAnimation(DIZZY_ANIMATION);
    fighter.setFighterState(FS_DIZZY);
}

TEST(SuperMove, KeepsItsTimelineAndWakesItsVictimASecondAfterItsEnd) {
    for (const Timeline& timeline : TIMELINES)
        for (const FacingDirection facing : FACINGS) {
            SCOPED_TRACE(describe(timeline.id, facing));
            Ring ring(timeline.id, facing);
            FighterActor& victim = addSturdyOpponent(ring);
            // Pins the threshold: with 49 the button starts nothing, and with 50 the move begins
            // on the next tick without another tap.
            ring.player.setDexterityLevel(49);
            ring.tap(JS_TRI);
            ASSERT_FALSE(ring.player.getActiveMove());
            ring.player.setDexterityLevel(50);
            ring.host.tick();
            ASSERT_TRUE(ring.player.isShowing(SUPER_MOVE));
            const platform::Clock& clock = ring.engine.platform.clock();
            const double start = clock.now();

            // The result can be ignored: if the opponent never goes down, the clock stands near
            // the end of the move and the next check fails.
            ring.host.runUntil([&] { return !victim.isActiveInScene(); }, timeline.end);
            EXPECT_NEAR(clock.now() - start, timeline.knockDown, LEEWAY);
            EXPECT_NEAR(ring.distanceTo(victim), 500, 0.01);
            // Runs to 50 ms before the expected end, whatever time the knock-down took. If that
            // came at 360 of 1500, this is another 1090 ms.
            ring.host.run(start + timeline.end - LEEWAY - clock.now());
            EXPECT_TRUE(ring.player.isShowing(SUPER_MOVE));
            ring.finishMove(ring.player);
            EXPECT_NEAR(clock.now() - start, timeline.end, LEEWAY);
            EXPECT_EQ(ring.player.getDexterityLevel(), 0);
            if (timeline.drains > 0) {
                // For 65 drains this expects 5000 - 195 = 4805, give or take two drains. Timelines
                // without drains make no claim about health.
                EXPECT_NEAR(victim.getHealthLevel(), 5000 - 3 * timeline.drains, 6);
            }
            expectStageAtRest(ring);
            expectUnmarked(ring.player);
            expectUnmarked(victim);

            // The opponent must still be down 950 ms after the end and up again at 1050, which
            // brackets the second.
            ring.host.run(950);
            EXPECT_FALSE(victim.isActiveInScene());
            ring.host.run(100);
            EXPECT_TRUE(ring.isOnTheAttack(victim));
        }
}

TEST(SuperMove, LeavesNoTraceWhenAHitCutsItShort) {
    expectNoTraceAfter([](Ring& ring) { makeDizzy(ring.player); });
}

TEST(SuperMove, LeavesNoTraceWhenATradeStopsItTwiceAndItStillLandsAHit) {
    expectNoTraceAfter([](Ring& ring) {
        // The move is stopped by hand, and then the change of animation interrupts it once more,
        // so its clean-up has to bear running twice. The hit that follows is landed on the only
        // opponent, which is why front() is enough.
        ring.player.getActiveMove()->stop();
        makeDizzy(ring.player);
        ring.landHit(ring.player, *ring.creator.getFightersButThisReference(ring.player).front());
    });
}

TEST(SuperMove, LeavesNoTraceWhenItsFighterIsKnockedOut) {
    expectNoTraceAfter([](Ring& ring) { ring.player.knockOut(); });
}

TEST(SuperMove, LeavesNoTraceWhileItsFighterLiesKnockedDown) {
    expectNoTraceAfter([](Ring& ring) {
        // Knocked down but not knocked out: the animation and the absence from play are set
        // without calling knockOut(), so this takes another path than the test above.
        ring.player.playAnimation(KO_ANIMATION);
        ring.player.setActiveInScene(false);
    });
}

TEST(SuperMove, EndsWithTheBattleThoughTheSceneLivesOn) {
    expectNoTraceAfter(
        [](Ring& ring) {
            // Finalizing must cancel every timer, the one for the wake-up included. That is why
            // the opponent is expected to stay down here.
            ring.creator.finalize();
            EXPECT_EQ(ring.engine.platform.timers().pendingCount(), 0);
        },
        false);
}

TEST(SuperMove, EndsWithTheBattleThoughTheSceneHasGoneFirst) {
    for (const Timeline& timeline : TIMELINES)
        for (const double time : {timeline.knockDown + 150, 1520.0, timeline.end + 100}) {
            SCOPED_TRACE(describe(timeline.id));
            Ring ring(timeline.id);
            addSturdyOpponent(ring);
            ring.start(ring.player, SUPER_MOVE);
            ring.host.run(time);
            ring.scene.clearScene();
            ring.host.run(1500);
            ring.creator.finalize();
            expectStageAtRest(ring);
        }
}

TEST(SuperMove, TwoAtOnceLeaveBothFightersUpAndTheStageAtRest) {
    for (const FighterId id : PLAYABLE_FIGHTERS)
        for (const FighterId bossId : PLAYABLE_FIGHTERS)
            for (const double headStart : {0, 200, 600}) {
                if (bossId == id)
                    continue;
                SCOPED_TRACE(describe(id) + " against " + describe(bossId) + " after " + std::to_string(headStart));
                Ring ring(id);
                // Both sides get 5000 health because each is exposed to the other's move, and a
                // knock-out would spoil the check that both are up at the end.
                ring.player.setHealthLevel(5000);
                FighterActor& boss = addSturdyOpponent(ring, bossId);
                ring.start(boss, SUPER_MOVE);
                ring.host.run(headStart);
                ring.start(ring.player, SUPER_MOVE);
                // Outlasts the longest timeline, 5000 ms, together with the second until the
                // wake-up and the largest head start.
                ring.host.run(8000);
                expectStageAtRest(ring);
                for (FighterActor* fighter : {&ring.player, &boss}) {
                    expectUnmarked(*fighter);
                    EXPECT_TRUE(fighter->isActiveInScene() && fighter->getFighterState() == FS_STANCE);
                }
            }
}

TEST(SuperMove, AStageThatAHitWasShakingAtTheStartComesToRest) {
    Ring ring(GHANA_TESONA);
    platform::Group& root = ring.scene.getLayerTileManager(SCENE_MIDGROUND_LAYER)->getRootLayer();
    // Stands for the offset that another shake has left at this moment. A move that took it for
    // the resting place and restored it would end at 5 and not at 0.
    root.setY(5);
    ring.start(ring.player, SUPER_MOVE);
    // Waits until y is below 0 or above 10, so the move's own shake is known to be at work before
    // it ends.
    EXPECT_TRUE(ring.host.runUntil([&] { return std::abs(root.y() - 5) > 5; }, 600));
    ring.finishMove(ring.player);
    expectStageAtRest(ring);
}

TEST(SuperMove, WakesAMinionThatCameIntoPlayAfterItsStart) {
    for (const FighterId id : PLAYABLE_FIGHTERS) {
        SCOPED_TRACE(describe(id));
        Ring ring(id);
        FighterActor& latecomer = addSturdyOpponent(ring);
        // Out of play at the start and in play right after it, so a list of opponents drawn up
        // when the move begins would miss this one.
        latecomer.setActiveInScene(false);
        ring.start(ring.player, SUPER_MOVE);
        latecomer.setActiveInScene(true);
        ASSERT_TRUE(ring.host.runUntil([&] { return !latecomer.isActiveInScene(); }, 1500));
        EXPECT_TRUE(ring.host.runUntil([&] { return ring.isOnTheAttack(latecomer); }, 6000));
    }
}

TEST(SuperMove, AMinionThatIsDrainedAndBroughtBackMeanwhileEndsUpOnItsFeet) {
    for (const FighterId id : QUAKING_FIGHTERS) {
        SCOPED_TRACE(describe(id));
        Ring ring(id);
        FighterActor& minion = ring.addOpponent(MUMMY_WARRIOR, 350);
        // Ten drains of 3 are enough to use this up, so the minion falls during the move and may
        // fall again after it has been brought back.
        minion.setHealthLevel(30);
        ring.start(ring.player, SUPER_MOVE);
        int returns = 0;
        for (int tick = 0; tick < 7 * platform::TICKS_PER_SECOND; ++tick) {
            ring.host.tick();
            // Holds on every tick in both directions: no health means knocked out and showing it,
            // and any health left means not. It is checked before bringBack() changes the state.
            ASSERT_EQ(minion.isKnockedOut() && minion.isShowing(KO_ANIMATION), minion.getHealthLevel() == 0);
            if (minion.isKnockedOut()) {
                ring.bringBack(minion);
                ++returns;
            }
        }
        EXPECT_GE(returns, 1);
        EXPECT_TRUE(ring.isOnTheAttack(minion));
        EXPECT_EQ(minion.getFighterState(), FS_STANCE);
        expectUnmarked(minion);
    }
}

TEST(SuperMove, DrainsTheWaitingBossButWakesNeitherItNorTheFallen) {
    for (const FighterId id : QUAKING_FIGHTERS) {
        SCOPED_TRACE(describe(id));
        Ring ring(id);
        // Far away and out of play, and yet its health must fall: the drain asks for neither
        // nearness nor presence.
        FighterActor& boss = ring.addOpponent(ETHOPIA_SAFARI, 50000);
        boss.setActiveInScene(false);
        FighterActor& fallen = ring.addOpponent(MUMMY_WARRIOR, 350);
        fallen.setHealthLevel(0);
        fallen.knockOut();
        ring.start(ring.player, SUPER_MOVE);
        ring.host.run(7000);

        EXPECT_LT(boss.getHealthLevel(), 1000);
        EXPECT_FALSE(boss.isActiveInScene());
        EXPECT_TRUE(fallen.isKnockedOut() && fallen.isActiveInScene());
        // The fallen one must not be thrown: an opponent that the move knocks down ends up 500
        // away, while this one stays at 350.
        EXPECT_NEAR(ring.distanceTo(fallen), 350, 0.01);
    }
}

TEST(SuperMove, ItsWakeUpLeavesAFighterThatTheNextOneHasFloored) {
    Ring ring(GHANA_TESONA);
    FighterActor& victim = addSturdyOpponent(ring);
    ring.start(ring.player, SUPER_MOVE);
    ring.finishMove(ring.player);
    ring.bringBack(victim);
    // By the timeline the first move ends at 1500 and its wake-up is due at 2500. The second
    // starts at once, floors the victim at about 1860 and ends at 3000, so the old wake-up falls
    // in between and must leave the victim down.
    ring.start(ring.player, SUPER_MOVE);
    ring.finishMove(ring.player);
    EXPECT_FALSE(victim.isActiveInScene());
}

} // namespace
} // namespace zorvane
