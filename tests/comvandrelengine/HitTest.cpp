/*
 * Puts two fighters, hero and foe, within reach of each other and checks what a move does to
 * health, fighter state and the list of reported events. Apart from the combo test, each test goes
 * through exchange(), which queues the moves, lets them start and then runs the host until the
 * limbs are out. The move callbacks of the base fixture and the hit listener here write to the
 * same events list, so its order shows which of them was called first.
 */
#include "tests/comvandrelengine/FightTest.h"

namespace vandrel {
namespace {

class Hits : public FightTest, public HitListener {
protected:
    Hits() {
        engine.stateCaster.registerForHitEvent(*this);
        // Registering twice must not bring a second notice: a landed kick is expected to give a
        // single "hero hit foe".
        engine.stateCaster.registerForHitEvent(*this);
        closeIn();
    }

    void onHitEventNotification(Vec2 point, FighterActor& attacker, FighterActor& victim) override {
        events.push_back(attacker.getName() + " hit " + victim.getName());
        hitPoint = point;
    }

    /// Both start at once; it ends with both limbs stretched.
    void exchange(std::string_view heroMove, std::string_view foeMove = {}) {
        queue(hero, heroMove);
        if (!foeMove.empty())
            queue(foe, foeMove);
        host.tick();
        // The tick has started the queued moves, so clearing here drops what their start reported
        // and leaves the list to the hits.
        events.clear();
        host.run(MOVE_TIME * 0.7);
    }

    Vec2 hitPoint;
};

TEST_F(Hits, AKickThatStaysInTheTorsoLandsOnceAndTheNextLandsAgain) {
    exchange("KICK");
    EXPECT_THAT(events, ElementsAre("hero lands KICK on foe", "hero hit foe"));
    EXPECT_EQ(foe.getHealthLevel(), 75);
    EXPECT_EQ(foe.getFighterState(), FS_DIZZY);
    EXPECT_EQ(animationOf(foe), "DIZZY");
    EXPECT_NEAR(hitPoint.x, 465, 6);
    EXPECT_NEAR(hitPoint.y, 440, 26);

    // One more move time lets the foe recover from its dizziness. The second kick then takes
    // another 25, from 75 to 50.
    host.run(MOVE_TIME);
    EXPECT_EQ(foe.getFighterState(), FS_STANCE);
    exchange("KICK");
    EXPECT_EQ(foe.getHealthLevel(), 50);
    EXPECT_EQ(hero.getHealthLevel(), 100);
}

TEST_F(Hits, ADeepKickLandsOnceToo) {
    standAt(foe, 380);
    host.tick(2);
    exchange("KICK");
    EXPECT_EQ(foe.getHealthLevel(), 75);
}

TEST_F(Hits, BlockedKickTakesAQuarterOfItsDamage) {
    standAt(foe, 460);
    exchange("KICK", "BLOCK");
    EXPECT_THAT(events, ElementsAre("hero lands KICK on foe", "hero hit foe"));
    // An open kick costs 25, so a blocked one costs 25 / 4 = 6.25, which leaves 93.75.
    EXPECT_EQ(foe.getHealthLevel(), 93.75);
    EXPECT_EQ(foe.getFighterState(), FS_DEFENCE);
    // The blocked kick also pushes the foe back, here by 10 from 460.
    EXPECT_EQ(foe.getPosition().x, 470);
}

TEST_F(Hits, ABlockIsOfNoUseWithTheBackTurned) {
    foe.setFacingDirection(FACING_DIRECTION_RIGHT);
    exchange("KICK", "BLOCK");
    EXPECT_EQ(foe.getHealthLevel(), 75);
    EXPECT_EQ(foe.getFighterState(), FS_DIZZY);
}

TEST_F(Hits, TradedKicksBothLandAndStopEachOther) {
    exchange("KICK", "KICK");
    // The victim's move is stopped before the hit on it is reported. The foe's kick still lands
    // although it was stopped first, so the stop must not cancel a hit made at the same moment.
    EXPECT_THAT(events, ElementsAre("foe stop KICK", "hero lands KICK on foe", "hero hit foe", "hero stop KICK",
                                    "foe lands KICK on hero", "foe hit hero"));
    for (const FighterActor* fighter : {&hero, &foe}) {
        EXPECT_EQ(fighter->getHealthLevel(), 75);
        EXPECT_EQ(fighter->getFighterState(), FS_DIZZY);
    }
}

TEST_F(Hits, APunchLandsAloneButNeverInATrade) {
    exchange("PUNCH", "KICK");
    EXPECT_EQ(hero.getHealthLevel(), 75);
    EXPECT_EQ(foe.getHealthLevel(), 100);
    host.run(MOVE_TIME);
    exchange("PUNCH");
    EXPECT_EQ(foe.getHealthLevel(), 90);
}

TEST_F(Hits, TheLastOfItsHealthKnocksAFighterOutOfReach) {
    // This is exactly what a blocked kick takes, so health reaches zero even behind a block.
    foe.setHealthLevel(6.25);
    exchange("KICK", "BLOCK");
    EXPECT_TRUE(foe.isKnockedOut());
    EXPECT_TRUE(foe.isShowing("KO") && foe.isRunningAnimation());

    // The foe is put back within reach, so the empty list below comes from the knockout and not
    // from the distance.
    standAt(foe, 460);
    host.run(MOVE_TIME);
    exchange("KICK");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Hits, AComboStepDealsTheDamageOfItsCombo) {
    queue(hero, "COMBO");
    // Each step is queued only after the one before it has started.
    for (const std::string step : {"STEP1", "STEP2"}) {
        queue(hero, step);
        ASSERT_TRUE(runUntilEvent("hero start " + step));
    }
    EXPECT_TRUE(runUntilEvent("hero lands COMBO on foe"));
    // The landing is reported under the combo's name, and its damage of 12 is what counts: 100 -
    // 12 = 88.
    EXPECT_EQ(foe.getHealthLevel(), 88);
}

TEST_F(Hits, AMoveWithoutARunCallbackHurtsButIsNotReported) {
    // With no run callback the hit listener stays silent too, so health alone shows the hit: 100 -
    // 7 = 93.
    hero.getActorMoves().addMove(GameMove({.name = "SHOVE", .animation = "PUNCH", .part = EP_ARM, .damage = 7}));
    exchange("SHOVE");
    EXPECT_EQ(foe.getHealthLevel(), 93);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Hits, NothingLandsShortOfTheTorsoOrWithoutAnAttack) {
    standAt(foe, 520);
    exchange("KICK", "KICK");
    host.run(MOVE_TIME);
    exchange("WALK1", "WALK1");
    standAt(foe, 280);
    host.tick(5);
    // Both start with 100, so a loss on either side shows in the sum.
    EXPECT_EQ(hero.getHealthLevel() + foe.getHealthLevel(), 200);
}

TEST_F(Hits, AListenerThatIsUnregisteredDuringAHitHearsNoMore) {
    // This replaces the callback that reports landings and shuts the caster down in the middle of
    // the hit. The damage must still be done, but the listener must not be called any more.
    moveOf(hero, "KICK").setOnActivateCallback([this](double, FighterActor&, const GameMove&, FighterActor* victim) {
        if (victim)
            engine.stateCaster.finalize();
    });
    exchange("KICK");
    EXPECT_EQ(foe.getHealthLevel(), 75);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_ERROR(engine.stateCaster.initialize(nullptr),
                 "FighterStateCasterInitializeException: Unable to initialize FighterStateCaster...fighter1 not "
                 "specified or refreePosition not passed");
}

} // namespace
} // namespace vandrel
