/*
 * Builds small scenes of squares with bodies, steps them with the host's ticks and checks motion
 * and reported contacts. The fixture starts the world without gravity and records each contact, so
 * a test turns gravity on or sets its own listener where it needs to. Removing the squares from
 * the stage removes their bodies, which lets a loop begin its next pass with an empty world.
 */
#include "tests/platform/PlatformTest.h"

#include <cmath>

namespace platform {
namespace {

// Hangs from the middle of its top edge, so that turning it swings it like an arm: at -90 degrees
// it reaches from x 0 to x 150.
const PolygonShape LIMB{{{-25, 0}, {25, 0}, {25, 150}, {-25, 150}}};

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() {
        physics.start();
        physics.setGravity({});
        physics.setContactListener([this](const Contact& contact) { contacts.push_back(contact); });
    }

    // The world answers null for shapes that it refuses, so the elements given here must be valid.
    Body& addBody(Vec2 position, BodyType type, const std::vector<BodyElement>& elements = {}) {
        Body& body = *physics.addBody(addSquare(position), type, elements);
        body.setFixedRotation(true);
        return body;
    }

    Physics& physics = platform.physics();
    std::vector<Contact> contacts;
};

TEST_F(PhysicsTest, ObjectFallsWithItsBodyUnlessPaused) {
    physics.setGravity({0, 10});
    const DisplayObject& object = addBody({}, BodyType::Dynamic).displayObject();
    host.run(1000);
    physics.pause();
    host.run(1000);
    // Half of 10 times one second squared is 5 metres, so 150 units mean 30 units to a metre. The
    // tolerance allows for falling in ticks.
    EXPECT_NEAR(object.y(), 150, 3);
}

TEST_F(PhysicsTest, LimbTurnedByHandTouchesInTheNextStepAndOnlyOnce) {
    for (const BodyType targetType : {BodyType::Dynamic, BodyType::Static}) {
        DisplayObject& limb = addBody({}, BodyType::Dynamic, {{.shape = LIMB, .density = 0.1}}).displayObject();
        DisplayObject& target = addBody({197, 0}, targetType).displayObject();
        const auto hold = [&](double angle, int ticks) {
            // Both objects are put back before each tick, so that no push from the contact can
            // part them.
            for (int tick = 0; tick < ticks; ++tick, host.tick()) {
                limb.setPosition({}).setRotation(angle);
                target.setPosition({197, 0});
            }
            return std::exchange(contacts, {}).size();
        };
        EXPECT_EQ(hold(0, 120), 0U);
        // The target's left edge is at 147 and the turned limb reaches 150, so they overlap by 3.
        // The touch is reported once, and again only after the limb has swung away and back.
        EXPECT_EQ(hold(-90, 1), 1U);
        EXPECT_EQ(hold(-90, 120), 0U);
        EXPECT_EQ(hold(0, 1), 0U);
        EXPECT_EQ(hold(-90, 1), 1U);
        stage.removeChildren();
    }
}

TEST_F(PhysicsTest, ForceDoesNotPileUpOnABodyThatIsPutBack) {
    Body& limb = addBody({}, BodyType::Dynamic, {{.shape = LIMB, .density = 0.1}});
    for (int tick = 0; tick < 300; ++tick, host.tick()) {
        limb.displayObject().setPosition({});
        limb.applyForce({7, 0}, {});
    }
    EXPECT_GT(limb.linearVelocity().x, 0);
    // A velocity that grew through all 300 ticks would pass this bound; putting the body back must
    // keep it to about one tick's worth.
    EXPECT_LT(limb.linearVelocity().x, 1);
}

TEST_F(PhysicsTest, ContactNamesElementsAndAPointAlsoForASensor) {
    for (const bool isSensor : {false, true}) {
        Body& pair = addBody({}, BodyType::Dynamic, {{.shape = CircleShape{5}}, {.shape = LIMB}});
        pair.displayObject().setScale({0.1, 0.1});
        addBody({70, 100}, BodyType::Static).setSensor(isSensor);
        // Lies over the pair, but its mask keeps them from touching, so just one contact is
        // expected.
        addBody({}, BodyType::Static, {{.maskBits = 2}});
        host.tick();
        ASSERT_EQ(contacts.size(), 1U);
        // Elements count from 1, so the limb is 2, and either body may come first in the contact.
        EXPECT_EQ(contacts[0].bodyA == &pair ? contacts[0].elementA : contacts[0].elementB, 2);
        // The limb ends at x 25 and the square begins at x 20, hence 22.5 in the middle: the
        // picture's scale of 0.1 does not shrink the shapes.
        EXPECT_NEAR(contacts[0].point.x, 22.5, 1);
        EXPECT_NEAR(contacts[0].point.y, 100, 1);
        contacts.clear();
        stage.removeChildren();
    }
}

TEST_F(PhysicsTest, ListeningBodyHearsTheForceThatHoldsItUp) {
    physics.setGravity({0, 10});
    addBody({0, 100}, BodyType::Static);
    Body& box = addBody({}, BodyType::Dynamic);
    box.listenFor(ContactPhase::PostSolve);
    host.tick(10);
    EXPECT_EQ(contacts.back().phase, ContactPhase::PostSolve);
    EXPECT_EQ(contacts.back().bodyA, &box);
    EXPECT_GT(contacts.back().force, 0);
}

TEST_F(PhysicsTest, DegenerateShapesAreRefused) {
    const Shape shapes[] = {
        CircleShape{0},
        PolygonShape{{{0, 0}, {10, 0}}},
        PolygonShape{{{0, 0}, {10, 10}, {20, 20}}},
        PolygonShape{{{0, 0}, {0.01, 0}, {0, 500}}},
        PolygonShape{{{0, 0}, {10, 0}, {0, 10}, {NAN, 0}}},
        PolygonShape{{{0, 0}, {9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {0, 6}}},
    };
    for (const Shape& shape : shapes)
        EXPECT_EQ(physics.addBody(addSquare({}), BodyType::Dynamic, {{}, {.shape = shape}}), nullptr);
    EXPECT_EQ(physics.addBody(stage.add<Rectangle>(Vec2{0, 50}), BodyType::Static, {}), nullptr);
    EXPECT_EQ(physics.bodyCount(), 0U);
}

TEST_F(PhysicsTest, ContactListenerMayRemoveObjectsOrEndTheWorld) {
    const std::function<void()> reactions[] = {[&] { stage.removeChildren(); }, [&] { physics.stop(); }};
    for (const auto& react : reactions) {
        const Handle<Body> body = addBody({}, BodyType::Dynamic);
        addBody({10, 0}, BodyType::Dynamic);
        // The three squares overlap in three pairs, yet the listener may be called only once: the
        // first call has already taken the bodies away.
        addBody({20, 0}, BodyType::Dynamic);
        int calls = 0;
        physics.setContactListener([&](const Contact&) {
            ++calls;
            react();
        });
        host.tick(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(body);
        EXPECT_EQ(physics.bodyCount(), 0U);
    }
}

} // namespace
} // namespace platform
