/*
 * Feeds fingers, keys and typed text into a headless platform and checks which display objects
 * hear of them, and in what order. Listeners write into a shared log; each look at it first runs a
 * tick, which delivers the waiting touches, and then empties it, so an expectation covers only
 * what came since the last one. Objects added later lie on top and are asked first.
 */
#include "platform/Text.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

class InputTest : public PlatformTest {
protected:
    // The listener keeps copies of the name and the answer, as it outlives this call. The phase's
    // number picks the word, so the words must stay in the order of TouchPhase.
    DisplayObject& listen(DisplayObject& object, const std::string& name, bool handles = false) {
        object.setTouchListener([this, name, handles](const TouchEvent& event) {
            const char* phases[] = {" began", " moved", " ended", " cancelled"};
            log.push_back(name + phases[static_cast<int>(event.phase)]);
            return handles;
        });
        return object;
    }

    std::vector<std::string> heard() {
        host.tick();
        return std::exchange(log, {});
    }

    Input& input = platform.input();
};

TEST_F(InputTest, TouchGoesDownThroughShownListenersUntilOneHandlesIt) {
    listen(addSquare({}), "bottom");
    listen(addSquare({}), "handler", true);
    listen(addSquare({}), "hidden").setVisible(false);
    listen(addSquare({}), "clear").setAlpha(0);
    input.fingerDown(0, {10, 10});
    // Alpha 0 does not keep an object from hearing, while an invisible one is passed over. The
    // handler answers true, so the bottom square hears nothing.
    EXPECT_THAT(heard(), ElementsAre("clear began", "handler began"));
}

TEST_F(InputTest, GroupIsHitOnlyOnItsShownChildrenAsTheyAreTurned) {
    auto& group = stage.add<Group>();
    listen(group, "group").setPosition({300, 300});
    group.add<Rectangle>(Vec2{200, 20}).setRotation(45);
    group.add<Rectangle>(Vec2{400, 400}).setVisible(false);
    // The bar reaches 100 units along the falling diagonal but only 10 to either side of it. Both
    // taps lie about 71 from its centre, this one across it and the next along it.
    host.tap({350, 250});
    EXPECT_THAT(heard(), IsEmpty());
    host.tap({350, 350});
    EXPECT_THAT(heard(), ElementsAre("group began", "group ended"));
}

TEST_F(InputTest, FingerThatEndsElsewhereCancelsWhereItBegan) {
    listen(addSquare({}), "a");
    TouchEvent last;
    addSquare({200, 0}).setTouchListener([&](const TouchEvent& event) { return last = event, false; });
    input.fingerDown(3, {1, 2});
    input.fingerMove(3, {5, 5});
    input.fingerUp(3, {200, 0});
    EXPECT_THAT(heard(), ElementsAre("a began", "a moved", "a cancelled"));
    EXPECT_EQ(last.phase, TouchPhase::Ended);
    // The start is where the finger went down, though this square heard nothing of that.
    EXPECT_EQ(last.start, (Vec2{1, 2}));
    EXPECT_EQ(last.position, (Vec2{200, 0}));
}

TEST_F(InputTest, SecondFingerCountsOnlyWithMultiTouch) {
    listen(addSquare({}), "a");
    listen(addSquare({200, 0}), "b");
    input.fingerDown(0, {});
    // Finger 0 is still down, so with multi-touch off this tap is dropped.
    host.tap({200, 0}, 1);
    EXPECT_THAT(heard(), ElementsAre("a began"));

    input.setMultiTouch(true);
    input.fingerDown(1, {200, 0});
    input.cancelAll();
    input.fingerUp(1, {200, 0});
    EXPECT_THAT(heard(), ElementsAre("b began", "a cancelled", "b cancelled"));
}

TEST_F(InputTest, KeyIsAFingerOnItsObjectAloneWhileThatIsShown) {
    auto& button = listen(addSquare({}), "button");
    button.setKey(Key::Z);
    listen(addSquare({}), "neighbour");
    input.keyDown(Key::Z);
    // Pressing a held key again begins nothing new, and the neighbour is not asked although it
    // lies on top.
    input.keyDown(Key::Z);
    input.keyUp(Key::Z);
    EXPECT_THAT(heard(), ElementsAre("button began", "button ended"));

    button.setVisible(false);
    input.keyDown(Key::Z);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(InputTest, NothingSticksToAnObjectThatIsHiddenOrRemovedWhileHeld) {
    auto& button = listen(addSquare({}), "button");
    button.setKey(Key::X);
    listen(addSquare({200, 0}), "other");
    input.fingerDown(0, {});
    host.tick();
    button.setVisible(false);
    EXPECT_THAT(heard(), ElementsAre("button began", "button cancelled"));
    input.fingerUp(0, {});
    EXPECT_THAT(heard(), IsEmpty());

    button.setVisible(true);
    input.keyDown(Key::X);
    host.tick();
    button.remove();
    // The key is still held when its object goes: no cancel is heard, and this tap gets through
    // without multi-touch.
    host.tap({200, 0});
    EXPECT_THAT(heard(), ElementsAre("button began", "other began", "other ended"));
}

TEST_F(InputTest, ListenerMayReplaceItselfAndRemoveEverything) {
    listen(addSquare({}), "below");
    auto& top = addSquare({});
    // Forty characters exceed the inner buffer of the usual string libraries, so the name is on
    // the heap and would be lost if replacing the listener destroyed the one that is running.
    top.setTouchListener([&, name = std::string(40, 't')](const TouchEvent&) {
        top.setTouchListener({});
        stage.removeChildren();
        log.push_back(name);
        return false;
    });
    host.tap(Vec2{});
    EXPECT_THAT(heard(), ElementsAre(std::string(40, 't')));
}

TEST_F(InputTest, TypingFillsTheTopmostShownBoxByWholeCharacters) {
    const TextBoxStyle style{.size = {480, 80}, .fontSize = 25};
    auto& box = stage.add<TextBox>(style);
    stage.add<TextBox>(style).setVisible(false);
    input.backspace();
    input.typeText("café");
    // The last letter is two bytes in UTF-8, and one backspace takes both.
    input.backspace();
    host.tick();
    EXPECT_EQ(box.text(), "caf");

    input.typeText(std::string(500, 'm'));
    host.tick();
    EXPECT_THAT(box.text().size(), testing::AllOf(testing::Gt(15U), testing::Lt(40U)));
}

TEST_F(InputTest, FullBoxTakesNoNarrowerLetterUntilSomethingIsDeleted) {
    auto& box = stage.add<TextBox>(TextBoxStyle{.size = {480, 80}, .fontSize = 25});
    for (int letter = 0; letter < 200; ++letter)
        input.typeText("W");
    // Even if this narrower letter would fit beside the last W, the box takes nothing more once it
    // has refused a letter, until a deletion.
    input.typeText("a");
    host.tick();
    const std::string full = box.text();
    EXPECT_EQ(full, std::string(full.size(), 'W'));

    input.backspace();
    input.typeText("a");
    host.tick();
    EXPECT_EQ(box.text(), full.substr(0, full.size() - 1) + "a");

    box.setText("");
    input.typeText("a");
    host.tick();
    EXPECT_EQ(box.text(), "a");
}

} // namespace
} // namespace platform
