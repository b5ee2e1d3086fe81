/*
 * Checks when things happen: the order of work within a tick, timers, the pacing of ticks against
 * the display's frames, and seeded random numbers. The platform tests log a name with the number
 * of the tick in which it ran, so one list shows both order and time.
 */
#include "platform/Sprite.h"
#include "platform/TickPacer.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

class TimeTest : public PlatformTest {
protected:
    // The tick is read when the callback runs, not when it is made.
    Timers::Callback note(const std::string& name) {
        return [this, name] { log.push_back(name + std::to_string(platform.clock().ticks())); };
    }

    Timers& timers = platform.timers();
};

TEST_F(TimeTest, TickRunsTouchesTimersSpritesPhysicsAndTheFrameInOrder) {
    platform.setFrameListener(note("frame"));
    platform.physics().start();
    platform.physics().setContactListener([&](const Contact&) { note("contact")(); });
    platform.physics().addBody(addSquare({}), BodyType::Dynamic, {});
    platform.physics().addBody(addSquare({}), BodyType::Static, {});
    // One frame lasting one tick, played once, so that the sprite ends in the very first tick.
    auto& sprite = stage.add<Sprite>(display.loadSheet(layout), SpriteSequence{"once", {1}, TICK_MS, 1});
    sprite.setEndListener(note("sprite"));
    sprite.play();
    timers.after(0, note("timer"));
    stage.setTouchListener([&](const TouchEvent&) { return note("touch")(), true; });
    platform.input().fingerDown(0, {});
    host.tick();
    EXPECT_THAT(log, ElementsAre("touch1", "timer1", "sprite1", "contact1", "frame1"));
}

TEST_F(TimeTest, TimersFireInOrderOfDueTimeWithoutDrift) {
    timers.after(50, note("late"));
    timers.after(45, note("early"));
    timers.every(25, note("beat"), 4);
    host.run(1000);
    // Ticks fall every 16.7 ms, so 25 ms is met at tick 2, and 45 and 50 at tick 3. The beat's
    // next time is counted from when it was due: from its late firing at 33.3 it would come at
    // 58.3, in tick 4.
    EXPECT_THAT(log, ElementsAre("beat2", "early3", "late3", "beat3", "beat5", "beat6"));
    EXPECT_EQ(timers.pendingCount(), 0U);
}

TEST_F(TimeTest, CallbackMayCancelItselfAndOthersAndStartMore) {
    const TimerId other = timers.after(10, note("cancelled"));
    TimerId self{};
    self = timers.every(5, [&, name = std::string(40, 'n')] {
        timers.cancel(self);
        timers.cancel(other);
        // Started during tick 1, this runs in tick 2 even with no delay. The name is used after
        // the timer has cancelled itself, so the running callback must still be alive.
        timers.after(0, note(name));
    });
    host.tick(5);
    EXPECT_THAT(log, ElementsAre(std::string(40, 'n') + "2"));
}

TEST_F(TimeTest, TimersOfAScopeEndWithIt) {
    auto scope = std::make_unique<TimerScope>(timers);
    // Destroys the scope from within its own timer; the other scoped timer is due at the same
    // moment and must not run.
    scope->every(10, [&] { scope.reset(); });
    scope->after(10, note("scoped"));
    timers.after(10, note("free"));
    host.tick(3);
    EXPECT_THAT(log, ElementsAre("free1"));
}

TEST(TickPacerTest, GameHasOneSpeedOnEveryDisplay) {
    for (const int framesPerSecond : {20, 59, 60, 120, 144}) {
        TickPacer pacer(0);
        int ticks = 0;
        // Both ends are included, so the frames span ten whole seconds, or 600 ticks.
        for (int frame = 0; frame <= 10 * framesPerSecond; ++frame)
            ticks += pacer.takeDueTicks(frame * 1000.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
    }
}

TEST(TickPacerTest, StallIsNotMadeUpFor) {
    TickPacer pacer(0);
    EXPECT_EQ(pacer.takeDueTicks(3005), TickPacer::MOST_TICKS_AT_ONCE);
    // The stall owed about 180 ticks; those beyond the limit are dropped, not saved for later
    // calls.
    EXPECT_EQ(pacer.takeDueTicks(3006), 0);
    EXPECT_EQ(pacer.takeDueTicks(3020), 1);
}

TEST(RandomTest, SeedFixesNumbersThatReachBothEndsOfTheRange) {
    const auto roll = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [&] { return random.between(-2, 2); });
        return numbers;
    };
    EXPECT_EQ(roll(7), roll(7));
    EXPECT_NE(roll(7), roll(8));
    // A hundred draws from five values miss an end with a chance of about 2 in ten billion, and
    // the seed makes the outcome repeatable.
    EXPECT_EQ(std::ranges::min(roll(7)), -2);
    EXPECT_EQ(std::ranges::max(roll(7)), 2);
}

} // namespace
} // namespace platform
