// A whole scene, drawn for real: a backdrop of three layers, an animated actor and a button that scrolls the stage.
// The last frame is left beside the executable as rendered_scene.png.
#include "comvandrelengine/classes/GameEngineCore.h"
#include "config.h"
#include "platform/Text.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/OffscreenHost.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

using platform::Color;
using platform::Group;

// The channels of these colours are multiples of 0.2, which is 51 of 255, so they pass through
// 8-bit pixels and the saved sheet without rounding.
constexpr Color SKY{0.4, 0.6, 1};
constexpr Color SUN{1, 1, 0.4};
constexpr Color HILL{0.2, 0.6, 0.2};
constexpr Color TRUNK{0.4, 0.2, 0};
constexpr Color EARTH{0.8, 0.6, 0.2};
constexpr Color PLATE{0.2, 0.2, 0.4};
constexpr Color FACE{1, 0.8, 0.6};
constexpr std::array TUNICS{Color{1, 0, 0}, Color{0.6, 0, 1}};

constexpr int FRAME_WIDTH = 100;
constexpr int FRAME_HEIGHT = 200;
constexpr double FRAME_TIME = 500;

// The anchor makes the corner the rectangle's top left, in the coordinates of the group, so that
// edges can be read straight from the calls.
void paint(Group& group, Color color, Vec2 corner, Vec2 size) {
    group.add<platform::Rectangle>(size).setAnchor(platform::TOP_LEFT).setPosition(corner).setTint(color);
}

class RenderedScene : public testing::Test {
protected:
    RenderedScene() {
        // The sheet comes first because it is a screenshot of the whole picture, taken before the
        // scene has anything to show.
        const platform::ImageSheetPtr sheet = paintActorSheet();
        engine.initialize();
        engine.scenes.setActiveScene(scene.getId());
        engine.scenes.attachScroller();
        engine.scroller.setLayerMovementWithCamera(true);

        // From the top down, so that only the layers can put things in order.
        addButton();
        // The time is for the whole sequence, so its two frames get 500 each.
        actor = engine.scenes.createGameActor("dancer", AnimationStateSet({{"DANCE", sheet, 2 * FRAME_TIME}}));
        // The frame is centred here: it covers x from 430 to 530 and y from 360 to 560,
        // overlapping both the earth and the button.
        actor->setPosition({480, 460});
        actor->playAnimation("DANCE");
        // At 2000 wide, the earth still fills the 960 of the window after scrolling by 200.
        paint(scene.getCell(SCENE_FORGROUND_LAYER), EARTH, {0, 520}, {2000, 120});
        paint(scene.getCell(SCENE_FORGROUND_LAYER), TRUNK, {660, 100}, {40, 420});
        paint(scene.getCell(SCENE_MIDGROUND_LAYER), HILL, {600, 200}, {300, 400});
        paint(scene.getCell(SCENE_BACKGROUND_LAYER), SKY, {0, 0}, {1100, 640});
        paint(scene.getCell(SCENE_BACKGROUND_LAYER), SUN, {750, 120}, {120, 120});
        host.tick();
    }

    /// Each frame is a tunic with a face at its top right.
    platform::ImageSheetPtr paintActorSheet() {
        platform::Display& display = host.platform().display();
        // The sheet has the size of the host's window, since the screenshot that becomes its file
        // covers all of it.
        platform::SheetLayout layout{(folder.path() / "dancer.png").string(), 960, 640};
        Group& easel = display.stage().add<Group>();
        for (const Color tunic : TUNICS) {
            // The count grows with the push_back below, so the tunics start at 0 and then at 100.
            const int left = layout.numFrames() * FRAME_WIDTH;
            paint(easel, tunic, {1.0 * left, 0}, {FRAME_WIDTH, FRAME_HEIGHT});
            paint(easel, FACE, {left + FRAME_WIDTH / 2.0, 0}, {50, 50});
            layout.frames.push_back({left, 0, FRAME_WIDTH, FRAME_HEIGHT});
        }
        host.saveScreenshot(layout.file);
        // Left on the stage, the easel would be drawn along with the scene.
        easel.remove();
        return display.loadSheet(layout);
    }

    void addButton() {
        Group& button = host.platform().display().stage().add<Group>();
        button.setPosition({400, 540});
        paint(button, PLATE, {}, {160, 80});
        button.add<platform::Text>("Walk", platform::TextStyle{config::BASE_FONT, 40}).setPosition({80, 45});
        scene.addToUI("walk", button, UIKind::Touchable)
            .setOnTouch([this](UIElement&, const platform::TouchEvent& touch) {
                // Any phase other than Began sets the speed to 0, so lifting the finger stops the
                // stage.
                engine.frameListener.setScrollerDirectionAndSpeed({1, 0},
                                                                  touch.phase == platform::TouchPhase::Began ? 5 : 0);
            });
    }

    struct Spot {
        int x;
        int y;
        Color color;
    };

    void expectPicture(std::initializer_list<Spot> spots) {
        host.draw();
        for (const auto& [x, y, color] : spots) {
            const Color drawn = host.pixel(x, y);
            // The distance is taken over the three channels together, so a single one may be off
            // by about 5 of 255.
            EXPECT_LT(std::hypot(drawn.r - color.r, drawn.g - color.g, drawn.b - color.b), 0.02)
                << "at " << x << ", " << y;
        }
    }

    platform::TemporaryFolder folder;
    // The order of these members matters: the engine is built on the host's platform and the scene
    // on the engine, and they are destroyed the other way round.
    platform::OffscreenHost host{{}, 960, 640};
    GameEngineCore engine{host.platform()};
    Scene& scene = engine.scenes.createScene();
    GameActor* actor = nullptr;
};

TEST_F(RenderedScene, EachLayerCoversThoseBelowIt) {
    // Most spots lie where two things overlap. At (800, 220) the hill, from y = 200, hides the
    // sun, which reaches 240; at (480, 545) the button hides the actor.
    expectPicture({{50, 50, SKY},
                   {800, 150, SUN},
                   {800, 220, HILL},
                   {680, 300, TRUNK},
                   {800, 560, EARTH},
                   {480, 530, TUNICS[0]},
                   {480, 545, PLATE}});
}

TEST_F(RenderedScene, TheActorPlaysItsFramesAndTurns) {
    // The face fills the right half of the frame, x from 480 to 530. Turning mirrors it about the
    // actor's middle at 480, to 430 through 480.
    expectPicture({{455, 380, TUNICS[0]}, {505, 380, FACE}});
    actor->setFacingDirection(FACING_DIRECTION_LEFT);
    host.run(FRAME_TIME);
    expectPicture({{455, 380, FACE}, {505, 380, TUNICS[1]}});
}

TEST_F(RenderedScene, HoldingTheButtonScrollsTheBackdropBehindTheActor) {
    host.platform().input().fingerDown(0, {480, 580});
    // Held for 40 ticks at 5 each, the ground moves by 200. The 5 ticks after the release must add
    // nothing.
    host.tick(40);
    host.platform().input().fingerUp(0, {480, 580});
    host.tick(5);
    host.saveScreenshot(RENDERED_SCENE_FILE);

    // The left edges have moved by 10, 40 and 200.
    expectPicture(
        {{738, 150, SKY}, {742, 150, SUN}, {558, 300, SKY}, {562, 300, HILL}, {458, 150, SKY}, {462, 150, TRUNK}});
    // The trunk now stands at 460 to 500, behind the actor, who must still cover it. The second
    // spot is 3 inside the button's corner, so even a small shift of the button would show.
    expectPicture({{470, 480, TUNICS[1]}, {403, 543, PLATE}});
}

} // namespace
} // namespace vandrel
