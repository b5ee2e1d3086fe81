/*
 * Supplies the story's two blocks of text and their layout to RollScreen, which does the rolling
 * and the leaving, and adds a picture of the narrator beside them. The constructor fixes where the
 * text stands and which screen follows; build() extends the inherited one and then tells the
 * preloader that the story is up.
 */
#include "code/menus/NarrativeAppState.h"

#include "code/sheets/NarratorSheet.h"
#include "platform/Image.h"

namespace zorvane {

namespace {

constexpr const char* LEGEND =
    "I am Qel, and I am old enough to remember Zorvane, the great drum whose voice called down the rain. "
    "Six lands kept it in turn, and carried it singing from one to the next. "
    "Then, one moonless night, its skin was slit, and each land swore that another had held the knife. "
    "They cut its six cords, took one apiece, and have watched an empty sky ever since.";

constexpr const char* SUMMONS = "So I have sent the wind to wake six champions. "
                                "Each wears one cord, and will yield it only to a stronger hand. "
                                "One of you must walk the five roads and string the drum again. "
                                "The clouds are listening, child, so let your fists keep time. "
                                "Fight!";

constexpr double TEXT_WIDTH = 0.45 * W;
constexpr double RIGHT_MARGIN = 50;
constexpr platform::Vec2 NARRATOR_POSITION{-100, H};
constexpr double NARRATOR_SCALE = 1.2;

} // namespace

// The column's left edge works out at 0.55 * W - 50, which leaves 50 free at the right. The
// negative finish line makes the text's lower edge rise 160 beyond y = 0 before the select screen
// is named.
NarrativeAppState::NarrativeAppState(GameContext& game)
    : RollScreen(game, screens::STORY, "NarrativeAppState_LScreen",
                 {.elementName = "ScrollingIntroText",
                  .blocks = {LEGEND, SUMMONS},
                  .left = W - TEXT_WIDTH - RIGHT_MARGIN,
                  .width = TEXT_WIDTH,
                  .blockGap = 10,
                  .finishLine = -160,
                  .skipButtonPosition = {0.04 * W, 0.04 * H},
                  .successor = screens::SELECT}) {}

void NarrativeAppState::build() {
    RollScreen::build();
    // The picture is optional: if the sheet does not load, the text still rolls and StoryBuilt is
    // still reported below.
    if (const auto sheet = _mGame.platform.display().loadSheet(StoryNarratorSheetOptions)) {
        auto& narrator = midground().add<platform::Image>(sheet, 1);
        // Anchored by its bottom left corner at y = H, the narrator stands on the lower edge
        // whatever the picture's height.
        narrator.setAnchor(platform::BOTTOM_LEFT).setPosition(NARRATOR_POSITION).scaleBy(NARRATOR_SCALE);
    }
    _mGame.preloader.reach(Moment::StoryBuilt);
}

} // namespace zorvane
