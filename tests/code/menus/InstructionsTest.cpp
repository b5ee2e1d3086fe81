/*
 * Draws the instructions screen onto a canvas that records boxes instead of painting, and checks
 * the layout from them. The test opens the screen by its button and has the host draw one page;
 * the canvas notes the box of each row of text and of each pad icon, in drawing order. The icons
 * are then held against the writing at their height.
 */
#include "code/sheets/GlobalSheet.h"
#include "platform/Graphics.h"
#include "platform/Text.h"
#include "tests/code/menus/MenuTest.h"

namespace zorvane {
namespace {

using namespace platform;

/// Notes where the writing and the pad's icons are drawn.
class Page final : public Canvas {
public:
    explicit Page(Graphics& graphics) : _mGraphics(graphics) {}

    void drawRectangle(Vec2, const Paint&) override {}
    // Most pictures are passed over: only the four pad icons count, recognized by their frame in
    // the global sheet. The transform carries the box from its own origin to the screen.
    void drawFrame(Picture&, const FrameRect& frame, const Paint& paint) override {
        for (const int icon : {frames::LEFT_ARROW, frames::RIGHT_ARROW, frames::KICK_BUTTON, frames::PUNCH_BUTTON})
            if (frame == GlobalSheetOptions.frame(icon))
                icons.push_back(paint.transform.apply(Bounds{0, 0, 1.0 * frame.width, 1.0 * frame.height}));
    }
    void drawText(const std::string& row, const TextStyle& style, const Paint& paint) override {
        // The width comes from the game's own graphics, so the box is as wide as the text really
        // is in that font and size.
        const double width = _mGraphics.measureText(row, style.font, style.size);
        writing.emplace_back(row, paint.transform.apply(Bounds{0, 0, width, style.size * LINE_PITCH}));
    }

    std::vector<Bounds> icons;
    std::vector<std::pair<std::string, Bounds>> writing;

private:
    Graphics& _mGraphics;
};

TEST_F(MenuTest, InstructionsFitTheScreenAndEachIconSitsInItsGap) {
    driver.goToStart();
    driver.tap("InstructionsUIBtn");
    Page page(host.platform().display().graphics());
    host.platform().draw(page);

    std::vector<std::string> wordsBeforeIcons;
    for (const Bounds& icon : page.icons) {
        std::string before;
        for (const auto& [words, box] : page.writing) {
            EXPECT_TRUE(box.xMax <= W && box.yMax <= H) << words;
            if (icon.center().y < box.yMin || icon.center().y > box.yMax)
                continue;
            // The last row drawn to the left of the icon wins. Anything else at its height must
            // begin to the right of it, or the icon covers the words.
            if (box.xMax <= icon.xMin)
                before = words;
            else
                EXPECT_GE(box.xMin, icon.xMax) << words << " is covered";
        }
        wordsBeforeIcons.push_back(before);
    }
    // One entry for each icon in drawing order. The last is "+", since it joins two icons in the
    // same sentence.
    EXPECT_THAT(wordsBeforeIcons,
                testing::ElementsAre("Press and hold the", "or", "Tap", "Tap", "To block, Hold back", "+"));
}

} // namespace
} // namespace zorvane
