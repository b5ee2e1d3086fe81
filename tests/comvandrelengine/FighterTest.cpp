/*
 * Queues moves on the fixture's hero and foe, lets the host's time run, and reads back states,
 * animation frames, part positions and the notes of starts and stops. A queued move starts on a
 * tick and puts the fighter in the state of its type; a combo with its steps gives a single stop.
 * The last test runs once for each Moment and clears the scene from inside a move's callbacks.
 */
#include "tests/comvandrelengine/FightTest.h"

namespace vandrel {
namespace {

using Fighters = FightTest;

TEST_F(Fighters, AMovePlaysInTheStateOfItsTypeAndDropsWhatIsQueuedMeanwhile) {
    for (const auto& [name, state] :
         {std::pair{"KICK", FS_ACTION}, {"WALK1", FS_MOVING_AROUND}, {"BLOCK", FS_DEFENCE}}) {
        queue(hero, name);
        queue(hero, "PUNCH");
        host.tick();
        EXPECT_EQ(hero.getFighterState(), state);
        EXPECT_EQ(animationOf(hero), name);

        // A paused animation counts as over: within two ticks the move stops and the stance runs
        // again.
        hero.pauseAnimation();
        host.tick(2);
        EXPECT_THAT(takeEvents(), ElementsAre("hero start " + std::string(name), "hero stop " + std::string(name)));
        EXPECT_EQ(hero.getFighterState(), FS_STANCE);
        EXPECT_TRUE(hero.isShowing("STANCE") && hero.isRunningAnimation());
    }
}

TEST_F(Fighters, AMoveThatLacksItsRageHoldsBackTheQueue) {
    queue(hero, "SUPERMOVE");
    queue(hero, "KICK");
    host.run(2 * MOVE_TIME);
    EXPECT_THAT(events, IsEmpty());
    hero.increaseDexterityLevel(80);
    host.run(2 * MOVE_TIME);
    // KICK has waited behind SUPERMOVE and is dropped once that starts.
    EXPECT_THAT(events, ElementsAre("hero start SUPERMOVE", "hero stop SUPERMOVE"));
}

TEST_F(Fighters, HealthAndRageStayWithinTheirBounds) {
    hero.setDexterityLevel(80);
    EXPECT_EQ(hero.getDexterityLevel(), 50);
    // The setter takes 900 as it is; the cap of 100 comes with the next increase, so 900 plus 1
    // gives 100. A negative decrease changes nothing, and 100 less 500 stops at 0.
    hero.setHealthLevel(900);
    hero.decreaseHealthLevel(-5);
    EXPECT_EQ(hero.getHealthLevel(), 900);
    hero.increaseHealthLevel(1);
    EXPECT_EQ(hero.getHealthLevel(), 100);
    hero.decreaseHealthLevel(500);
    EXPECT_EQ(hero.getHealthLevel(), 0);
}

TEST_F(Fighters, AComboStepWaitsForThreeQuartersOfTheAnimation) {
    queue(hero, "COMBO");
    host.tick();
    queue(hero, "STEP1");
    int lastComboFrame = 0;
    ASSERT_TRUE(host.runUntil(
        [&] {
            lastComboFrame = hero.isShowing("COMBO") ? frameOf(hero) : lastComboFrame;
            return hero.isShowing("STEP1");
        },
        MOVE_TIME));
    EXPECT_EQ(lastComboFrame, 7);
    // A step changes the animation but COMBO stays the active move, which is why STEP1 has no stop
    // of its own. Queued again while it shows, STEP1 does not restart.
    EXPECT_EQ(hero.getActiveMove(), &moveOf(hero, "COMBO"));

    queue(hero, "STEP1");
    host.run(2 * MOVE_TIME);
    EXPECT_THAT(events, ElementsAre("hero start COMBO", "hero start STEP1", "hero stop COMBO"));
}

TEST_F(Fighters, TenQueuedMovesGetADizzyFighterUpAndStopItsInterruptedMove) {
    queue(hero, "COMBO");
    kickHero();
    events.clear();
    for (int count = 0; count < 9; ++count)
        queue(hero, "STEP1");
    host.tick();
    EXPECT_EQ(hero.getFighterState(), FS_DIZZY);

    queue(hero, "STEP1");
    host.tick();
    EXPECT_EQ(hero.getFighterState(), FS_RECOVERING);
    EXPECT_EQ(animationOf(hero), "GETUP");
    // The kick broke off COMBO, yet its stop comes only after the landing, as the notes were
    // cleared in between.
    EXPECT_THAT(events, ElementsAre("hero stop COMBO"));
    host.run(MOVE_TIME);
    EXPECT_EQ(hero.getFighterState(), FS_STANCE);
}

TEST_F(Fighters, AKnockOutIsFinalAndDoesNotRestartAFall) {
    queue(hero, "KICK");
    host.tick();
    hero.playAnimation("KO");
    host.run(MOVE_TIME / 2);
    // The fall is already under way, so knockOut must leave it at frame 6 instead of going back to
    // the first.
    hero.knockOut();
    EXPECT_EQ(frameOf(hero), 6);

    queue(hero, "PUNCH");
    host.run(2 * MOVE_TIME);
    EXPECT_EQ(animationOf(hero), "KO");
    EXPECT_EQ(frameOf(hero), 10);
    // KICK, cut off by the fall, gets no stop, and PUNCH never starts.
    EXPECT_THAT(events, ElementsAre("hero start KICK"));
}

TEST_F(Fighters, PartsFollowTheFacingAndTheLatestKeyFrame) {
    const platform::DisplayObject& arm = hero.getCollisionPart(EP_ARM)->getOwnerDisplayObject();
    standAt(hero, 400);
    queue(hero, "PUNCH");
    host.tick();
    EXPECT_EQ(hero.getOwnerDisplayObject().position(), (Vec2{370, 600}));
    EXPECT_EQ(arm.position(), (Vec2{370, 380}));

    host.run(MOVE_TIME / 2);
    // The key frame puts the arm 20 to the right of the fighter's 400. Facing left mirrors this to
    // 380 and turns -90 into 90.
    EXPECT_EQ(arm.position(), (Vec2{420, 370}));
    EXPECT_EQ(arm.rotation(), -90);
    EXPECT_EQ(hero.getCollisionPart(EP_FOOT)->getPosition(), (Vec2{370, 450}));

    hero.setFacingDirection(FACING_DIRECTION_LEFT);
    host.tick();
    EXPECT_EQ(arm.position(), (Vec2{380, 370}));
    EXPECT_EQ(arm.rotation(), 90);

    hero.setEnableEffectPartUpdate(false);
    standAt(hero, 700);
    hero.update(0);
    // The fighter's own offset of 30 is mirrored too: 400 gave 370 facing right, 700 gives 730
    // facing left. The arm keeps its old place as part updates are off.
    EXPECT_EQ(hero.getOwnerDisplayObject().position(), (Vec2{730, 600}));
    EXPECT_EQ(arm.position(), (Vec2{380, 370}));
}

TEST_F(Fighters, KeyFramesBeyondTheAnimationAreDropped) {
    EXPECT_TRUE(hero.setAnimStateCollisionRegions("GETUP", {{11, {{"ARM", {1, 2, 3}}}}}));
    EXPECT_EQ(hero.hasCollisionKeyFrames("GETUP", 11), nullptr);
    EXPECT_FALSE(hero.setAnimStateCollisionRegions("FLY", {}));
}

TEST_F(Fighters, AFighterNeedsSoundPartsOneToASlot) {
    auto& speck = stage().add<platform::Rectangle>(Vec2{});
    EXPECT_ERROR(hero.setCollisionPart(EP_ARM, {}, 1, 2, speck, {}),
                 "FighterActor:setCollisionPartException: Unable to set collision part for fighter hero");

    auto& ghost = *engine.scenes.createActor<FighterActor>(ACTIVE_SCENE, FighterSetup{"ghost"}, MoveTable(),
                                                           AnimationStateSet({{"STANCE", makeSheet("ghost.png", 1)}}));
    EXPECT_ERROR(ghost.registerForCollision(), "FighterActor:registerForCollisionException: Unable to register fighter "
                                               "ghost for collision. No region specified for collsion!");
    // With a part the first check passes, but a region without size cannot be registered.
    ghost.setCollisionPart(EP_HEAD, {}, 1, 2, speck, {});
    EXPECT_ERROR(ghost.registerForCollision(), "FighterActor:registerForCollisionFailureException: Unable to register "
                                               "a region of fighter for collision ghost");
}

enum class Moment { Start, Run, Landing, StopInATrade, Stop };

class ClearingFighters : public FightTest, public testing::WithParamInterface<Moment> {};

TEST_P(ClearingFighters, AnyCallbackOfAMoveMayClearTheScene) {
    // Acts only at the moment this run was given, though every callback calls it.
    const auto clearAt = [this](Moment moment) {
        if (moment == GetParam())
            scene.clearScene();
    };
    GameMove& kick = moveOf(foe, "KICK");
    kick.setOnStartCallback([=] { clearAt(Moment::Start); });
    kick.setOnActivateCallback([=](double, FighterActor&, const GameMove&, FighterActor* victim) {
        // Without a victim the move is merely running; with one it has landed.
        clearAt(victim ? Moment::Landing : Moment::Run);
    });
    kick.setOnDeactivateCallback([=] {
        clearAt(Moment::Stop);
        clearAt(Moment::StopInATrade);
    });
    closeIn();
    queue(foe, "KICK");
    if (GetParam() == Moment::StopInATrade)
        queue(hero, "KICK");

    host.run(2 * MOVE_TIME);
    // Zero also shows that the chosen callback ran, as nothing else here clears the scene.
    EXPECT_EQ(engine.platform.physics().bodyCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Moments, ClearingFighters,
                         testing::Values(Moment::Start, Moment::Run, Moment::Landing, Moment::StopInATrade,
                                         Moment::Stop));

} // namespace
} // namespace vandrel
