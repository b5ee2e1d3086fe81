/*
 * Checks how an actor's animation states, sprites and body act together, and how skeleton joints
 * are linked. States on the same sheet object share one sprite, so switching between them changes
 * that sprite's sequence, while a state on another sheet shows its own sprite and hides the last.
 * The fixture's actor has two states on one sheet and one on another, so both kinds of switch can
 * be tried. The joint tests at the end need no engine.
 */
#include "comvandrelengine/classes/animation/Skeleton2D.h"
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

using platform::frameRange;

class Actors : public EngineTest {
protected:
    GameActor& makeActor() {
        engine.scenes.attachScroller();
        const auto main = makeSheet("hero.png", 10);
        // A sheet is told apart by its object, not by its file.
        const auto special = makeSheet("hero.png", 10);
        return *engine.scenes.createGameActor("hero", AnimationStateSet({
                                                          {main, {"STANCE", frameRange(1, 4), 400}},
                                                          {special, {"SUPERMOVE", frameRange(1, 10), 1000, 1}},
                                                          {main, {"KICK", frameRange(5, 10), 600, 1}},
                                                      }));
    }

    // Despite its name, hasAnimation gives a pointer to the state. It is dereferenced unchecked,
    // so the name must be one that the actor has.
    AnimationState& state(std::string_view name) { return *actor.getAnimationStateSet().hasAnimation(name); }

    // Members are set in this order, and the two sprites are looked up through the actor, so it
    // must come first.
    GameActor& actor = makeActor();
    platform::Sprite& mainSprite = *state("STANCE").getSprite();
    platform::Sprite& superSprite = *state("SUPERMOVE").getSprite();
};

TEST_F(Actors, StatesOfOneSheetShareASpriteThatIsHiddenAtFirst) {
    EXPECT_THAT(actor.getAnimationStateSet().getSharedSprites(), ElementsAre(&mainSprite, &superSprite));
    EXPECT_EQ(state("KICK").getSprite(), &mainSprite);
    EXPECT_TRUE(actor.isShowing("STANCE"));
    EXPECT_FALSE(mainSprite.isVisible() || superSprite.isVisible());

    actor.playAnimation("KICK");
    // The count comes from the shared sprite, which now runs KICK with frames 5 to 10. STANCE
    // therefore gives 6, not its own 4.
    EXPECT_EQ(state("STANCE").getFrameCount(), 6);
    actor.getAnimationStateSet().printAnimations(engine.platform.console());
    EXPECT_THAT(host.printedLines(), ElementsAre("STANCE", "SUPERMOVE", "KICK"));
}

TEST_F(Actors, SwitchingPausesASharedSpriteAndBringsItToTheFront) {
    actor.playAnimation("STANCE");
    // Added after the actor, so it stands in front until the switch moves the actor's sprite
    // forward.
    addObject("rival");
    host.run(250);
    // Selects the state without starting it, so the sprite that was playing STANCE is left paused.
    actor.setActiveAnimation("KICK");

    const platform::Group& cell = scene.getCell(SCENE_FORGROUND_STATIC);
    EXPECT_EQ(&cell.child(cell.numChildren() - 2), &mainSprite);
    EXPECT_EQ(&cell.child(cell.numChildren() - 1), &actor.getOwnerDisplayObject());
    EXPECT_TRUE(mainSprite.isVisible());
    EXPECT_FALSE(mainSprite.isPlaying());

    actor.playAnimation();
    // KICK shows 6 frames in 600 ms, so 150 ms falls in the second.
    host.run(150);
    EXPECT_EQ(mainSprite.sequence().name, "KICK");
    EXPECT_EQ(mainSprite.frame(), 2);
    // An unknown name gives null and leaves the current state playing.
    EXPECT_EQ(actor.setActiveAnimation("FLY"), nullptr);
    EXPECT_TRUE(actor.isShowing("KICK") && mainSprite.isPlaying());
}

TEST_F(Actors, AnotherSheetTakesOverWhereAndHowTheLastOneStood) {
    actor.playAnimation("STANCE");
    actor.setPosition({300, 600});
    actor.setFacingDirection(FACING_DIRECTION_LEFT);
    // Repeated on purpose: a call that merely mirrored the sprite would turn it back to the right.
    actor.setFacingDirection(FACING_DIRECTION_LEFT);
    actor.playAnimation("SUPERMOVE");

    EXPECT_EQ(superSprite.position(), (Vec2{300, 600}));
    EXPECT_EQ(superSprite.scale(), (Vec2{-1, 1}));
    EXPECT_TRUE(superSprite.isVisible());
    EXPECT_FALSE(mainSprite.isVisible());
}

TEST_F(Actors, OnlyAStateAloneOnItsSheetPlaysOnWhenItIsSetAgain) {
    // KICK shares its sheet, so it starts again at frame 1. SUPERMOVE has a sheet to itself and
    // 100 ms a frame, so after 250 ms it goes on in frame 3.
    for (const auto& [name, frame] : {std::pair{"KICK", 1}, {"SUPERMOVE", 3}}) {
        actor.playAnimation(name);
        host.run(250);
        actor.playAnimation(name);
        EXPECT_EQ(actor.getActiveAnimation().getCurrentFrame(), frame) << name;
    }
}

TEST_F(Actors, TheSpriteFollowsTheBody) {
    actor.setSimulationType(KINEMATIC_OBJECT);
    actor.registerForCollision();
    // One tick is a sixtieth of a second, so 600 a second moves the body by 10.
    actor.setLinearVelocity({600, 0});
    host.tick();
    EXPECT_NEAR(mainSprite.x(), 10, 0.01);
}

TEST_F(Actors, AnActorKnowsItsAncestry) {
    EXPECT_EQ(actor.getClass(), "GameActor");
    for (const char* name : {"GameActor", "GameObject", "CollisionObject", "Object"})
        EXPECT_TRUE(actor.isAlsoType(name)) << name;
    for (const char* name : {"FighterActor", "UIElement", "GameFrameworkObject"})
        EXPECT_FALSE(actor.isAlsoType(name)) << name;
}

TEST_F(Actors, AnActorNeedsItsAnimations) {
    EXPECT_ERROR(AnimationState("STANCE", nullptr),
                 "AnimationStateException: Unable to create image-sheet. check parameter");
    EXPECT_ERROR(engine.scenes.createGameActor("empty", AnimationStateSet(std::vector<AnimationState>{})),
                 "GameSceneManagerInvalidParamsException: Unable to create GameActor from GameSceneManager. "
                 "string@name=string AnimationStateSet@displayObject=nil");
    // Leaving the scene takes the actor's animations away, so a later switch throws instead of
    // returning null.
    scene.removeFromScene(actor);
    EXPECT_ERROR(actor.setActiveAnimation("KICK"), "FATAL NO ANIMATION SET AVAILABLE FOR hero");
}

TEST_F(Actors, AStateLoadsItsSheetFromTheFileThatItsLayoutNames) {
    const platform::SheetLayout bird{"bird.png", 200, 100, {{0, 0, 100, 100}, {100, 0, 100, 100}}};
    // No frames are named here, so the sequence covers every frame of the layout, 1 to 2.
    AnimationState fly("FLY", engine.platform.display(), bird, 500);
    EXPECT_EQ(fly.getImageSheet()->layout().frames, bird.frames);
    EXPECT_EQ(fly.getAnimationSequenceData().frames, frameRange(1, 2));

    fly.setImageSet(makeSheet("bat.png", 3));
    // A null sheet is ignored and bat.png stays. The options go on naming the file that the state
    // was first built from.
    fly.setImageSet(nullptr);
    EXPECT_EQ(fly.getImageSheet()->layout().file, "bat.png");
    EXPECT_EQ(fly.getImageSheetOptions().file, "bird.png");

    host.loseAsset("lost.png");
    EXPECT_ERROR(AnimationState(engine.platform.display(), {.file = "lost.png"}, {"LOST"}),
                 "AnimationStateException: Unable to create image-sheet. check parameter");
}

TEST_F(Actors, ASequenceChangedBeforeTheActorIsMadeIsTheOneThatPlays) {
    AnimationState jump(makeSheet("jump.png", 4), {"JUMP", frameRange(1, 4), 400});
    jump.setSequenceData({"JUMP", frameRange(3, 4), 200});
    // Two rounds of 200 ms make 400 ms, so the state still plays at 300 ms and has ended at 450
    // ms.
    jump.setLoop(2);
    // A width of 0 is taken as given and not replaced by the default bounds.
    GameActor& jumper = *engine.scenes.createGameActor("jumper", AnimationStateSet({jump}), ACTIVE_SCENE, {0, 50});
    EXPECT_EQ(jumper.getCollisionSpaceBounds(), (Vec2{0, 50}));
    EXPECT_EQ(jumper.getOwnerDisplayObject().size(), (Vec2{0, 50}));

    jumper.playAnimation("JUMP");
    EXPECT_EQ(jumper.getNumberOfFrame(), 2);
    host.run(300);
    EXPECT_TRUE(jumper.getActiveAnimation().isPlaying());
    host.run(150);
    EXPECT_FALSE(jumper.getActiveAnimation().isPlaying());
}

TEST_F(Actors, TheSetActsOnEverySpriteAndForgetsAStateThatTheActorMayStillShow) {
    EXPECT_EQ(actor.getCollisionSpaceBounds(), GameActor::DEFAULT_BOUNDS);
    actor.setController(CONTROLLER_SYSTEM);
    EXPECT_EQ(actor.getController(), CONTROLLER_SYSTEM);

    AnimationStateSet& set = actor.getAnimationStateSet();
    actor.playAnimation("KICK");
    // Started on the state itself, past the actor, so that both sprites are playing when the set
    // acts on them.
    set.getAnimation("SUPERMOVE")->playAnimation();
    set.setTimeScale(2);
    // At double speed 125 ms counts as 250 ms, which is the third frame of KICK.
    host.run(125);
    EXPECT_EQ(mainSprite.frame(), 3);
    set.stopAllAnimation();
    set.hideSprite();
    for (const platform::Sprite* sprite : {&mainSprite, &superSprite}) {
        EXPECT_EQ(sprite->timeScale(), 2);
        EXPECT_FALSE(sprite->isPlaying() || sprite->isVisible());
        EXPECT_EQ(sprite->alpha(), 0);
    }

    set.removeAnimation("KICK");
    // Removing a name that is already gone does nothing.
    set.removeAnimation("KICK");
    EXPECT_EQ(set.getAnimation("KICK"), nullptr);
    EXPECT_EQ(set.numOfAnimationStates(), 2U);
    // The actor keeps the state it is showing, with its 6 frames, but can no longer select it by
    // name.
    EXPECT_TRUE(actor.isShowing("KICK"));
    EXPECT_EQ(actor.getNumberOfFrame(), 6);
    EXPECT_EQ(actor.setActiveAnimation("KICK"), nullptr);
}

TEST_F(Actors, ASkeletonBindsOnlyToAnActorAndLetsGoWhenThatIsGone) {
    Skeleton2D skeleton("bones");
    EXPECT_ERROR(skeleton.bindSkeleton(addObject("box")), "Skeleton2DBindException: Unable to bind skeleton!");
    EXPECT_TRUE(skeleton.bindSkeleton(actor));
    EXPECT_EQ(actor.getSkeleton(), &skeleton);
    // The skeleton does not keep the actor alive; once that is gone, its link reads as null.
    scene.clearScene();
    host.tick();
    EXPECT_EQ(skeleton.getActor(), nullptr);
}

TEST(Skeleton, JointsAreFoundBelowTheRootsAndMoveOneGenerationDown) {
    Skeleton2D skeleton("bones");
    JointNode& hip = skeleton.createJoint({}, 180);
    // Naming a parent here does not make the joint that parent's child, so the search cannot find
    // it until addChild is called.
    JointNode& knee = skeleton.createJoint({0, 10}, 0, &hip);
    JointNode& foot = skeleton.createJoint({0, 20}, 0, &knee);
    EXPECT_EQ(skeleton.getJoint(2), nullptr);
    hip.addChild(knee);
    knee.addChild(foot);
    EXPECT_EQ(skeleton.getJoint(3), &foot);
    // Joint 1 is the root, and the search covers only what lies below the roots.
    EXPECT_EQ(skeleton.getJoint(1), nullptr);

    // The move reaches the knee, from 0 to 5, but not the foot, which is two generations down.
    hip.translate({5, 0});
    EXPECT_EQ(knee.getPosition(), (Vec2{5, 10}));
    EXPECT_EQ(foot.getPosition(), (Vec2{0, 20}));
    EXPECT_NEAR(hip.getRotation().z, 1, TOLERANCE);
    // Only direct children can be removed, and the foot is a grandchild.
    EXPECT_EQ(hip.removeChildByReference(foot), nullptr);
}

TEST(Skeleton, AJointTakesNoneOfItsChildrenAsItsParent) {
    Skeleton2D skeleton("bones");
    JointNode& shoulder = skeleton.createJoint();
    JointNode& elbow = skeleton.createJoint({}, 0, &shoulder);
    shoulder.addChild(elbow);
    shoulder.addChild(elbow);
    EXPECT_EQ(shoulder.numChildren(), 1U);
    EXPECT_EQ(shoulder.hasChild(elbow.getId()), &elbow);
    EXPECT_EQ(elbow.getParentJointId(), shoulder.getId());

    // Refused, since the elbow is already a child of the shoulder and the two would become each
    // other's parent.
    shoulder.setParent(elbow);
    elbow.setParent(shoulder);
    EXPECT_EQ(shoulder.getParent(), nullptr);
    EXPECT_EQ(elbow.getParent(), &shoulder);
    EXPECT_EQ(shoulder.removeChildByReference(elbow), &elbow);
    EXPECT_EQ(shoulder.hasChild(elbow.getId()), nullptr);
}

} // namespace
} // namespace vandrel
