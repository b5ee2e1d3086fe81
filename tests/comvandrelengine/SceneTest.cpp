/*
 * Checks what a scene holds and when a change to it takes effect: switching scenes, updating and
 * drawing objects, dropping inactive ones, passing touches to buttons, clearing, and loading maps.
 * Objects write their names to the shared events list when they are updated, and buttons when a
 * touch on them ends. The order of that list therefore also shows how touches and updates follow
 * each other within a frame. Some changes act at once and others wait for the next tick, which is
 * why many tests look both before and after one.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

using platform::Group;
using platform::TouchEvent;

class Scenes : public EngineTest {
protected:
    Scenes() { engine.scenes.attachScroller(); }

    UIElement& addButton(const std::string& name, UIKind kind = UIKind::Touchable) {
        UIElement& button = scene.addToUI(name, addBox(), kind);
        button.setOnTouch([this](UIElement& touched, const TouchEvent& touch) {
            // A touch passes through several phases; noting only its end gives one event for each
            // tap.
            if (touch.phase == platform::TouchPhase::Ended)
                events.push_back(touched.getName());
        });
        return button;
    }

    std::vector<std::string> tapButtons() {
        host.tap({90, 90});
        return takeEvents();
    }

    // Members are initialised before the constructor's body runs, so this scene already exists
    // when the scroller is attached.
    Scene& other = engine.scenes.createScene();
};

TEST_F(Scenes, OnlyTheActiveSceneIsOnStageWithItsLayersInOrder) {
    addObject("cloud");
    // An unknown number is refused with false and not with an error.
    EXPECT_FALSE(engine.scenes.setActiveScene(9));
    engine.scenes.setActiveScene(other.getId());
    EXPECT_FALSE(scene.getLayer(SCENE_UI_LAYER).isShown());
    // The old scene is hidden at once, but the new one is not shown until the next tick.
    EXPECT_FALSE(other.getLayer(SCENE_UI_LAYER).isShown());
    host.tick();
    // The cloud would have noted its update, so an empty list shows that a scene off stage is not
    // updated.
    EXPECT_THAT(events, IsEmpty());

    const platform::Rectangle& later = addBox();
    // Asking again for the scene already on stage must not lift its layers above what was added
    // later. The box therefore stays on top, and the layers end one place below it.
    engine.scenes.setActiveScene(other.getId());
    host.tick();
    ASSERT_GT(stage().numChildren(), SCENE_LAYERS.size());
    std::size_t index = stage().numChildren() - SCENE_LAYERS.size() - 1;
    for (const SceneLayer layer : SCENE_LAYERS)
        EXPECT_EQ(&stage().child(index++), &other.getLayer(layer));
    EXPECT_EQ(&stage().child(index), &later);
}

TEST_F(Scenes, ASceneSwitchedAwayAndBackWithinOneFrameIsShown) {
    engine.scenes.setActiveScene(other.getId());
    // The first switch has already hidden this scene, so going back must show it again even though
    // the other one never appeared.
    engine.scenes.setActiveScene(scene.getId());
    host.tick();
    ASSERT_GE(stage().numChildren(), SCENE_LAYERS.size());
    std::size_t index = stage().numChildren() - SCENE_LAYERS.size();
    for (const SceneLayer layer : SCENE_LAYERS)
        EXPECT_EQ(&stage().child(index++), &scene.getLayer(layer));
    EXPECT_TRUE(scene.getLayer(SCENE_UI_LAYER).isShown());
}

TEST_F(Scenes, OnlyTheLowerLayersHaveRoomForExtraGroupsBelowThem) {
    for (const SceneLayer layer : SCENE_LAYERS) {
        const auto extras = scene.getExtraLayersAppendedBefore(layer);
        // No value means that there is no room for groups at all; an empty list means room that
        // nothing fills yet.
        EXPECT_EQ(extras.has_value(), layer != SCENE_UI_LAYER) << layer;
        EXPECT_THAT(extras.value_or(std::vector<Group*>{}), IsEmpty()) << layer;
    }
}

TEST_F(Scenes, ObjectsAreUpdatedAndDrawnInTheOrderOfTheirComing) {
    const GameObject& zulu = addObject("ZuluWarrior");
    addObject("Drink").setActiveInScene(false);
    const GameObject& ashanti = addObject("AshantiWarrior");
    // The name is taken, so no further object joins the scene: the lists below hold one
    // ZuluWarrior.
    addObject("ZuluWarrior");
    host.tick();

    EXPECT_THAT(events, ElementsAre("ZuluWarrior", "AshantiWarrior"));
    EXPECT_THAT(scene.getGameObjectWithNamePattern("Warrior"), ElementsAre(&zulu, &ashanti));
    // Drink is not updated but keeps its place among the drawn objects: ZuluWarrior is child 0,
    // Drink 1 and AshantiWarrior 2.
    EXPECT_EQ(&scene.getCell(SCENE_FORGROUND_STATIC).child(2), &ashanti.getDisplayObject());
}

TEST_F(Scenes, AnInactiveObjectGoesAtTheNextObjectStep) {
    GameObject& spark = addObject("spark");
    const platform::Handle shown(spark.getDisplayObject());
    spark.setUpdate([&](double dt) {
        events.push_back(std::to_string(dt));
        spark.setCurrentState(INACTIVE_STATE);
    });
    GameObject& drink = addBody("drink", {});
    drink.setOnCollision([&](const CollisionRecord&) { drink.setCurrentState(INACTIVE_STATE); });
    addBody("torso", {});

    host.tick();
    // Contacts are dispatched before the object step of the same tick, so drink is already gone.
    // Spark became inactive during its own update and lasts until the next step.
    EXPECT_EQ(scene.getGameObjectByName("drink"), nullptr);
    EXPECT_NE(scene.getGameObjectByName("spark"), nullptr);
    host.tick();
    EXPECT_FALSE(shown);
    // Spark's time step appears once, so it was removed in the second tick without another update.
    EXPECT_THAT(events, ElementsAre("torso met drink", "0.016670"));
}

TEST_F(Scenes, AnObjectKeepsThoseThatFollowItWhileTheyLast) {
    GameObject& fighter = addObject("fighter");
    GameObject& shadow = addObject("shadow");
    GameObject& dust = addObject("dust");
    // An object cannot follow itself, so fighter is left out. Shadow is entered twice, and both
    // entries are kept.
    for (GameObject* follower : {&fighter, &shadow, &dust, &shadow})
        fighter.addFollowObject(*follower);
    dust.destroy();
    EXPECT_THAT(fighter.getFollowObjects(), ElementsAre(&shadow, &shadow));
}

TEST_F(Scenes, WhatIsDestroyedGivesUpItsName) {
    addObject("spark").destroy();
    addButton("resume").destroy();
    EXPECT_THAT(scene.getGameObjectWithNamePattern("spark"), IsEmpty());
    addObject("spark");
    addButton("resume");
    // The tap covers two object steps, hence spark twice, and the release reaches the button
    // before the second of them.
    EXPECT_THAT(tapButtons(), ElementsAre("spark", "resume", "spark"));
}

TEST_F(Scenes, ClearingFreesEverythingAndLeavesOtherScenesAlone) {
    const GameObject& neighbour = *engine.scenes.createGameObject("twin", addBox(), other.getId());
    // The neighbour is counted in and everything made below is not, so clearing must come back to
    // exactly this number.
    const std::size_t before = displayObjectCount();
    addBody("twin", {});
    addBody("twin", {});
    engine.scenes.createGameActor("dancer", AnimationStateSet({{"DANCE", makeSheet("dance.png", 2)}}));
    // A button taken out of the UI is no longer on show but still belongs to the scene, so
    // clearing must free it too.
    scene.removeFromUI(addButton("parked").getName());
    // Clearing must undo the shift of a layer as well as empty it, nested groups included.
    scene.getCell(SCENE_MIDGROUND_LAYER).setX(-300);
    scene.getCell(SCENE_MIDGROUND_LAYER).add<Group>().insert(addBox());

    scene.clearScene();
    EXPECT_EQ(displayObjectCount(), before);
    EXPECT_EQ(engine.platform.physics().bodyCount(), 0U);
    EXPECT_EQ(scene.getCell(SCENE_MIDGROUND_LAYER).x(), 0);
    EXPECT_EQ(other.getGameObjectByName("twin"), &neighbour);
}

TEST_F(Scenes, ATouchReachesEveryEnabledButtonUnderIt) {
    UIElement& lower = addButton("lower");
    addButton("upper");
    // A display-only element gets no touches, even when it is enabled explicitly. It lies on top
    // and does not keep the touch from those below.
    addButton("label", UIKind::DisplayOnly).setEnabled(true);
    EXPECT_THAT(tapButtons(), ElementsAre("upper", "lower"));

    scene.setEnableUI(false);
    EXPECT_THAT(tapButtons(), IsEmpty());
    // Removed while the UI is disabled, the button must not come back when the UI is enabled
    // again.
    scene.removeFromUI("lower");
    scene.setEnableUI(true);
    EXPECT_THAT(tapButtons(), ElementsAre("upper"));
    // The name brings back the same element with its touch handler. It is now the topmost, so it
    // hears the tap first.
    EXPECT_EQ(&scene.addToUI("lower", addBox(), UIKind::Touchable), &lower);
    EXPECT_THAT(tapButtons(), ElementsAre("lower", "upper"));
}

TEST_F(Scenes, AButtonAndAnObjectMustSupplyTheirOwnOperations) {
    scene.addToUI("mute", addBox(), UIKind::Touchable);
    EXPECT_ERROR(tapButtons(), "UIElement:onTouch virtual method must be implemented by derived type! mute");
    engine.scenes.createGameObject("idle", addBox());
    EXPECT_ERROR(host.tick(), "GameObject::update is a virtual method and must be implemented by derived type! idle");
}

TEST_F(Scenes, ValuesOutOfRangeAreNotTaken) {
    GameObject& object = addObject("box");
    object.setPivot({1.5, 1});
    // The 1.5 is not cut down to 1; the pivot keeps its earlier x of 0.5.
    EXPECT_EQ(object.getPivot(), (Vec2{0.5, 1}));
    UIElement& button = addButton("button");
    EXPECT_EQ(button.id(), "button");
    button.alpha(0.45);
    button.alpha(1.5);
    EXPECT_EQ(button.getDisplayObject().alpha(), 0.45);
    EXPECT_EQ(engine.scenes.createGameObject("lost", addBox(), 9), nullptr);
}

TEST_F(Scenes, AMapIsLoadedOnceAndItsImagesOutliveIt) {
    engine.maps.loadMap({"savanna.png", 64, 32, {{0, 0, 64, 32}}}, "Stage");
    engine.maps.loadMap({"desert.png", 8, 8, {{0, 0, 8, 8}}}, "Stage");
    // The second load under the same name was ignored, so this image has the 64 by 32 of the first
    // sheet. Frames are counted from 1.
    const platform::Image& image = engine.maps.createDisplayObjectFromMap(stage(), "Stage", 1);
    engine.maps.removeMap("Stage");
    host.tick();

    // The image belongs to the stage and stays usable after its map has been removed.
    EXPECT_EQ(image.size(), (Vec2{64, 32}));
    EXPECT_ERROR(engine.maps.createDisplayObjectFromMap(stage(), "Stage", 1),
                 "EnvironmentMapManagerException: Unable to create display object from map");
    EXPECT_ERROR(engine.maps.loadMap({}, ""), "EnvironmentMapManagerLoadException: Unable to load map");
}

} // namespace
} // namespace vandrel
