/*
 * Checks which shapes are accepted, how contacts are recorded and handed to the bodies, and how
 * the three kinds of body move. A step of the platform's physics writes contacts into the
 * collision table; advanceSimulation() then calls the handlers and empties it. A host tick does
 * both, so tests that want to look at the records call step() alone. Handlers add to the shared
 * events list, where one contact between two bodies shows up as one line for each side.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

using Physics = EngineTest;

CollisionRegion polygon(std::string name, std::vector<Vec2> points) {
    return {std::move(name), SHAPE_POLYGON, {.points = std::move(points), .density = 1, .bounce = 0, .friction = 0}};
}

// The square is 40 wide and centred on x, counted from the body's own position: x = 100 gives 80
// to 120.
CollisionRegion squareAt(std::string name, double x) {
    return polygon(std::move(name), {{x - 20, -20}, {x + 20, -20}, {x + 20, 20}, {x - 20, 20}});
}

TEST(Regions, ABadShapeIsRefusedWithItsReason) {
    const std::string failure = "CollisionRegionNewException: ";
    const std::string winding = failure + "CCW or Concave shape definition not allowed in Tavio Physics!";
    const std::string general = failure + "Unable to create new instance of collison region!";
    // The order of the checks shows here. The second and third outlines both end where they began,
    // but the second is refused for its winding first. The nine equal points do so as well, yet
    // they get the general message.
    const std::pair<std::vector<Vec2>, std::string> outlines[] = {
        {{{0, 0}, {10, 0}, {0, 10}}, winding},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}, winding},
        {{{0, 0}, {0, 10}, {10, 0}, {0, 0}}, failure + "First point and last point must not be thesame!"},
        {{{0, 0}, {0, 10}}, general},
        {std::vector<Vec2>(9), general},
    };
    for (const auto& outline : outlines)
        EXPECT_ERROR(polygon("ARM", outline.first), outline.second);

    // The outline is acceptable, but density, bounce and friction are missing, and a polygon needs
    // them all.
    EXPECT_ERROR(CollisionRegion("ARM", SHAPE_POLYGON, {.points = {{0, 0}, {0, 10}, {10, 0}}}), general);
    EXPECT_ERROR(CollisionRegion("HEAD", SHAPE_CIRCLE, {}), failure + "Shape param not valid for predefined shape!");
    EXPECT_ERROR(CollisionRegion("", SHAPE_RECTANGLE, {}), failure + "Unable to create cause name not provided!");
}

TEST(Regions, APolygonsMaterialIsBroughtIntoRange) {
    const CollisionRegion region("ARM", SHAPE_POLYGON,
                                 {.points = {{0, 0}, {0, 10}, {10, 0}}, .density = -3, .bounce = -1, .friction = 2});
    // Values out of range are replaced by a default and not moved to the nearest limit: a friction
    // of 2 becomes 0, not 1.
    EXPECT_EQ(region.getElement().density, 1);
    EXPECT_EQ(region.getElement().bounce, 0);
    EXPECT_EQ(region.getElement().friction, 0);
}

TEST_F(Physics, AContactIsReportedOnlyWhenItBegins) {
    addBody("fist", {0, 0});
    GameObject& wall = addBody("wall", {50, 0}, STATIC_OBJECT);
    // The contact lasts through ten ticks but is reported once, at its beginning.
    host.tick(10);
    EXPECT_THAT(takeEvents(), ElementsAre("fist met wall", "wall met fist"));

    // Moving the wall away ends the contact, so bringing it back counts as a new one.
    wall.setPosition({500, 0});
    host.tick();
    EXPECT_THAT(events, IsEmpty());
    wall.setPosition({50, 0});
    host.tick();
    EXPECT_THAT(events, ElementsAre("fist met wall", "wall met fist"));
}

TEST_F(Physics, APairGetsOneRecordWhichEachSideSeesAsItsOwn) {
    const auto addLimbs = [&](const std::string& name, double x, std::vector<CollisionRegion> regions) {
        GameObject& object = addObject(name, {x, 0});
        // The empty update keeps the object's own name out of the events list.
        object.setUpdate([](double) {});
        for (CollisionRegion& region : regions)
            object.addCollisionRegion(std::move(region));
        object.registerForCollision();
        object.setOnCollision([this](const CollisionRecord& record) {
            events.push_back(record.myRegionId->getName() + " on " + record.otherRegionId->getName());
            EXPECT_NEAR(record.colPoints.x, 115, 6);
        });
    };
    // The hand spans 80 to 120 and the chin, on a body at 130, spans 110 to 150. They overlap from
    // 110 to 120, hence a contact point near 115. The nose touches the hand too, but the two
    // bodies share one record.
    addLimbs("hero", 0, {squareAt("tail", -100), squareAt("hand", 100)});
    addLimbs("foe", 130, {squareAt("chin", 0), squareAt("nose", 1)});
    host.tick();

    using testing::AnyOf;
    // Which of the two touching regions gets the record is left open, but both sides must name the
    // same pair.
    EXPECT_THAT(events,
                AnyOf(ElementsAre("hand on chin", "chin on hand"), ElementsAre("hand on nose", "nose on hand")));
}

TEST_F(Physics, ABodyWithoutRegionsIsListedButNeverDispatched) {
    const GameObject& fist = addBody("fist", {0, 0});
    GameObject& plain = addObject("plain", {50, 0});
    plain.registerForCollision();
    // A bare step fills the table without calling a handler, so the record can be examined first.
    engine.platform.physics().step();

    ASSERT_EQ(fist.isColliding().size(), 1U);
    EXPECT_EQ(fist.isColliding()[0].obj2.get(), &plain);
    EXPECT_EQ(fist.isColliding()[0].otherRegionId, nullptr);
    EXPECT_TRUE(plain.isCollidingWith(fist));
    engine.physics.advanceSimulation();
    // Neither body is called, not even fist, which has a region and a handler; the record is
    // cleared all the same.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(plain.isCollidingWith(fist));
}

TEST_F(Physics, ARegionMarkedDisabledStillShapesItsBody) {
    addBody("chin", {50, 0});
    CollisionRegion fist = squareAt("fist", 0);
    EXPECT_TRUE(fist.isEnabled());
    fist.setEnabled(false);
    EXPECT_FALSE(fist.isEnabled());
    CollisionObject arm(engine.physics, addBox(), {.simulationType = STATIC_OBJECT});
    arm.addCollisionRegion(std::move(fist));
    arm.registerForCollision();
    engine.platform.physics().step();
    ASSERT_EQ(arm.isColliding().size(), 1U);
    // The mark does not prevent the contact. It only travels with the region into the record, so a
    // handler that cares must look at it there.
    EXPECT_FALSE(arm.isColliding()[0].myRegionId->isEnabled());
}

TEST_F(Physics, TheFilterIsReadAtRegistration) {
    addBody("fist", {0, 0});
    CollisionObject ghost(engine.physics, addBox(), {.categoryBit = 0, .collisionBit = 2});
    // A category of 0 is replaced by 1.
    EXPECT_EQ(ghost.getCategoryBit(), 1);
    EXPECT_TRUE(ghost.addCollisionRegion(squareAt("sheet", 0)));
    // A second region with the same name on one body is refused.
    EXPECT_FALSE(ghost.addCollisionRegion(squareAt("sheet", 9)));
    ghost.registerForCollision();
    // The body keeps the filter with which it was registered, so this change has no effect until
    // it is registered anew.
    ghost.setCollisionBit(1);
    host.tick();
    EXPECT_THAT(events, IsEmpty());

    ghost.unregisterForCollision();
    ghost.registerForCollision();
    // The error is the proof that the new filter lets the contact through: a plain CollisionObject
    // has no handler to receive it.
    EXPECT_ERROR(host.tick(), "CollisionObject:onCollision virtual method must be implemented by derived type!");
}

TEST_F(Physics, AGameObjectWithoutAHandlerIsDispatchedToAsItsCollisionObject) {
    addBody("fist", {0, 0});
    GameObject& chin = addObject("chin", {50, 0});
    chin.addCollisionRegion(squareAt("chin", 0));
    chin.registerForCollision();
    EXPECT_ERROR(chin.onCollision({}),
                 "GameObject CollisionObject:onCollision virtual method must be implemented by derived type!");
    // The dispatcher's message lacks the GameObject prefix of the direct call above, so the two
    // calls take different paths.
    EXPECT_ERROR(host.tick(), "CollisionObject:onCollision virtual method must be implemented by derived type!");
}

TEST_F(Physics, AStepPlacesAStaticBodyDrivesAKinematicOneAndPushesADynamicOne) {
    GameObject& rock = addBody("rock", {0, 0}, STATIC_OBJECT);
    GameObject& cart = addBody("cart", {0, 500}, KINEMATIC_OBJECT);
    GameObject& ball = addBody("ball", {0, 1000});
    ball.setPosition({300, 300});
    for (GameObject* object : {&rock, &cart, &ball})
        object->translate({60, 0});
    // Moves are only requested here; until the next step the positions read as before.
    EXPECT_THAT(cart.getPosition(), IsAt(Vec2{0, 500}));
    EXPECT_THAT(ball.getPosition(), IsAt(Vec2{0, 1000}));

    host.tick(10);
    EXPECT_THAT(rock.getPosition(), IsAt(Vec2{60, 0}));
    // For a kinematic body the 60 is a speed per second. Ten ticks are about a sixth of a second,
    // so it has gone 10, while the static body was moved by the full 60.
    EXPECT_NEAR(cart.getPosition().x, 10, 0.01);
    EXPECT_GT(ball.getPosition().x, 0);
}

TEST_F(Physics, APausedWorldMeetsNothingAndAFinalisedOneStartsAfresh) {
    addBody("fist", {0, 0});
    GameObject& chin = addBody("chin", {50, 0});
    engine.physics.pauseSim();
    host.tick();
    EXPECT_THAT(events, IsEmpty());
    engine.physics.resumeSim();
    engine.platform.physics().step();
    EXPECT_EQ(engine.physics.getCollisionTable().size(), 1U);

    // The record still waiting in the table goes with the old world.
    engine.physics.finalize();
    engine.physics.initialize();
    EXPECT_THAT(engine.physics.getCollisionTable(), IsEmpty());
    const GameObject& next = addBody("next", {});
    // This object was registered in the old world. Destroying it must not take away the new body,
    // although numbering has started again from 1.
    chin.destroy();
    EXPECT_EQ(next.getCollisionId(), 1);
    EXPECT_EQ(engine.platform.physics().bodyCount(), 1U);
}

TEST_F(Physics, AListeningBodyHearsALastingContactAtEveryStep) {
    engine.physics.configureEngine({0, 10});
    GameObject& ground = addBody("ground", {0, 99}, STATIC_OBJECT);
    GameObject& crate = addBody("crate", {0, 0});
    // Sensors would pass through each other; as solid bodies the two press together and produce a
    // force.
    ground.setSensor(false);
    crate.setSensor(false);
    int timesWarned = 0;
    crate.setOnPreCollision([&](const platform::Contact&) { ++timesWarned; });
    engine.physics.addListenerForPreCollisionEvents(crate);
    engine.physics.addListenerForPostCollisionEvents(crate);

    host.tick(2);
    engine.platform.physics().step();
    // Two ticks and one bare step make three physics steps, with one warning each.
    EXPECT_EQ(timesWarned, 3);
    ASSERT_EQ(engine.physics.getCollisionTable().size(), 1U);
    // The contact began earlier, yet listening for post-collision events puts it into the table
    // again, now with its force.
    EXPECT_GT(engine.physics.getCollisionTable()[0].force, 0);
    engine.physics.advanceSimulation();
    EXPECT_THAT(events, ElementsAre("ground met crate", "crate met ground"));

    EXPECT_ERROR(engine.physics.addListenerForPostCollisionEvents(addObject("loose")),
                 "PhysicsSystemException: Unable to register for Post collision events as object not registered!");
}

} // namespace
} // namespace vandrel
