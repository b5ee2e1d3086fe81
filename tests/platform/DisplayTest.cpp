/*
 * Builds small trees of groups, images, sprites and texts on the stage and checks their geometry,
 * order, lifetime and playback. The display owns the objects, so the tests hold references or
 * handles to them. Ticking the host moves sprites on and lets go of what removed objects held.
 */
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

using DisplayTest = PlatformTest;

TEST_F(DisplayTest, BoundsFollowAnchorMirrorRotationAndGroups) {
    auto& group = stage.add<Group>();
    group.setPosition({100, 50}).setScale({2, 2});
    auto& image = group.add<Image>(display.loadSheet(layout), 1);
    // The frame is 10 by 20 and centred on the group's origin: doubled, it reaches 10 and 20 to
    // either side of (100, 50).
    EXPECT_EQ(image.contentBounds(), (Bounds{90, 30, 110, 70}));

    image.setWidth(40).setAnchor(TOP_LEFT).setScale({-1, 1});
    // Mirrored about its left edge, the image extends leftwards: 40 * 2 = 80, from 100 back to 20.
    // Its size() leaves scale out.
    EXPECT_EQ(image.contentBounds(), (Bounds{20, 50, 100, 90}));
    EXPECT_EQ(image.size(), (Vec2{40, 20}));

    image.setScale({1, 1}).setRotation(90);
    // An empty group has no extent, so this one must not stretch the bounds to 500.
    group.add<Group>().setPosition({500, 500});
    // A quarter turn swings the height of 20 to the left of the origin: 100 - 20 * 2 = 60. The
    // group's width and height are given before its own scale.
    EXPECT_NEAR(group.contentBounds().xMin, 60, 1e-9);
    EXPECT_NEAR(group.width(), 20, 1e-9);
    EXPECT_NEAR(group.height(), 40, 1e-9);
}

TEST_F(DisplayTest, ChildrenAreReorderedAndMovedBetweenGroups) {
    auto& first = addSquare({});
    auto& second = addSquare({});
    auto& group = stage.add<Group>();
    first.toFront();
    group.toBack();
    EXPECT_EQ(&stage.child(0), &group);
    EXPECT_EQ(&stage.child(1), &second);

    group.insert(first);
    group.setVisible(false);
    // Inserting moves the child, so the stage keeps just the group and the second square.
    EXPECT_EQ(stage.numChildren(), 2U);
    EXPECT_FALSE(first.isShown());
    // A group inside its own child would make the tree a loop.
    EXPECT_THROW(group.add<Group>().insert(group), std::logic_error);
}

TEST_F(DisplayTest, RemovalEmptiesHandlesAtOnceAndFreesTheSheetAfterTheTick) {
    const std::size_t objectsBefore = display.objectCount();
    auto& group = stage.add<Group>();
    ImageSheetPtr sheet = display.loadSheet(layout);
    const std::weak_ptr<const ImageSheet> watched = sheet;
    // The sheet is moved in, so that the image is its last owner and the weak pointer can tell
    // when it goes.
    const Handle<Image> image = group.add<Image>(std::move(sheet), 1);

    group.remove();
    group.remove();
    // A removed group cannot be brought back by inserting it, and what is added to it is dead from
    // the start.
    stage.insert(group);
    EXPECT_FALSE(group.add<Group>().isAlive());
    EXPECT_FALSE(image);
    EXPECT_EQ(display.objectCount(), objectsBefore);

    host.tick();
    EXPECT_TRUE(watched.expired());
}

TEST_F(DisplayTest, LostPictureIsReportedOnceAndCannotBeShown) {
    EXPECT_THROW(stage.add<Image>(display.loadSheet(layout), 4), std::out_of_range);
    host.loseAsset("sheet.png");
    EXPECT_EQ(display.loadSheet(layout), nullptr);
    EXPECT_THROW(stage.add<Image>(display.loadSheet(layout), 1), std::invalid_argument);
    EXPECT_THAT(host.reportedErrors(), ElementsAre("Missing or corrupt: sheet.png"));
    EXPECT_EQ(stage.numChildren(), 0U);
}

TEST_F(DisplayTest, SpritePlaysItsLoopsAndRestsOnItsLastFrame) {
    auto& sprite = stage.add<Sprite>(display.loadSheet(layout), SpriteSequence{"run", {3, 1, 2}, 100, 2});
    sprite.setEndListener([&] { log.emplace_back("end"); });
    sprite.play();
    std::vector<int> frames;
    for (int tick = 0; tick < 14; ++tick, host.tick())
        frames.push_back(sprite.frame());
    // These are positions in the sequence, not frames of the sheet. Three frames in 100 ms take
    // two ticks each, and the two loops end after 12.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 3, 3));
    EXPECT_THAT(log, ElementsAre("end"));
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.width(), 20);

    sprite.play();
    EXPECT_EQ(sprite.frame(), 1);
}

TEST_F(DisplayTest, SpriteObeysSequenceFrameAndSpeed) {
    auto& sprite = stage.add<Sprite>(display.loadSheet(layout),
                                     std::vector<SpriteSequence>{{"rest", {1}}, {"run", {1, 2, 3}, 100}});
    sprite.play();
    sprite.setSequence("run");
    host.tick(3);
    // Choosing a sequence stops the sprite, so the three ticks pass without effect.
    EXPECT_EQ(sprite.frame(), 1);

    sprite.setTimeScale(2);
    sprite.play();
    sprite.setFrame(2);
    // The sequence has no fourth frame, so the sprite stays at 2, and one tick at double speed
    // takes it to 3.
    sprite.setFrame(4);
    host.tick();
    EXPECT_EQ(sprite.frame(), 3);

    sprite.setSequence("unknown");
    EXPECT_EQ(sprite.sequence().name, "run");
    EXPECT_EQ(sprite.frame(), 1);
}

TEST_F(DisplayTest, EndListenerMayRemoveAndMakeSprites) {
    const SpriteSequence once{"once", {1}, TICK_MS, 1};
    for (int made = 0; made < 2; ++made) {
        auto& sprite = stage.add<Sprite>(display.loadSheet(layout), once);
        sprite.play();
        sprite.setEndListener([&] {
            // The listener replaces itself while it runs, and removes both sprites, which are due
            // to end in the same tick. The other one must then stay silent, and the 20 additions
            // must not upset the walk over the sprites.
            sprite.setEndListener({});
            stage.removeChildren();
            for (int more = 0; more < 20; ++more)
                stage.add<Sprite>(display.loadSheet(layout), once);
            log.emplace_back("end");
        });
    }
    host.tick(2);
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(DisplayTest, TextBreaksAtLineFeedsThenBlanksThenInsideLongWords) {
    // An empty row between two line feeds counts, trailing blanks do not wrap, and an é is
    // measured as one character although UTF-8 gives it two bytes.
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {"one\n\nthree", 3},
        {"one two", 1},
        {"one two three four", 2},
        {"one" + std::string(40, ' '), 1},
        {std::string(14, 'm'), 3},
        {"ééééééééééééééé", 2},
    };
    for (const auto& [words, rows] : cases) {
        const auto& text = stage.add<Text>(words, TextStyle{.size = 50, .wrapWidth = 200});
        EXPECT_EQ(text.size(), (Vec2{200, rows * 51.0})) << words;
    }
}

} // namespace
} // namespace platform
