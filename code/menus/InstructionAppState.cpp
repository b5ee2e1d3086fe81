/*
 * Lays out a still page of help: a shaded backdrop, a header, a close button and one block of
 * text. The pictures of the pad buttons are separate icons, placed over gaps left in that text, so
 * the wording, the font settings and the icon positions have to be changed together.
 */
#include "code/menus/InstructionAppState.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

// The runs of blanks are the gaps for the icons, so their length matters.
constexpr const char* INSTRUCTIONS = "Press and hold the     or      button to move left or right.\n"
                                     "Tap the direction buttons to change direction.\n"
                                     "Tap    to kick.\n"
                                     "Tap    to punch.\n"
                                     "Double tap any of the direction buttons to dash.\n"
                                     "To block, Hold back       +     ";

struct PadIcon {
    int frame = 0;
    Vec2 center;
};

// Centres of the icons as fractions of the stage, matched to the gaps by hand. The last two share
// the height 0.78 because both belong to the line on blocking.
constexpr PadIcon PAD_ICONS[] = {
    {frames::LEFT_ARROW, {0.429 * W, 0.3 * H}},    {frames::RIGHT_ARROW, {0.566 * W, 0.3 * H}},
    {frames::KICK_BUTTON, {0.157 * W, 0.535 * H}}, {frames::PUNCH_BUTTON, {0.157 * W, 0.615 * H}},
    {frames::LEFT_ARROW, {0.465 * W, 0.78 * H}},   {frames::PUNCH_BUTTON, {0.596 * W, 0.78 * H}},
};

constexpr double HEADER_SCALE = 1.2;

// The margin grows with the header: 10 in the art would be 12 at a scale of 1.2. The header is
// shifted left by this much.
constexpr double HEADER_BLANK_LEAD = frames::INSTRUCTIONS_HEADER_MARGIN * HEADER_SCALE;
constexpr double ICON_SCALE = 0.5;
constexpr Vec2 TEXT_POSITION{50, 0.25 * H};
constexpr double TEXT_WIDTH = 0.9 * W;
constexpr double FONT_SIZE = 50;
/// The font's own blanks are too narrow to make room for an icon, with some air on either side.
constexpr double GAP_BLANK_WIDTH = 17;
constexpr platform::Color TEXT_COLOR = platform::Color::grey(0.97);

} // namespace

InstructionAppState::InstructionAppState(GameContext& game)
    : MenuScreen(game, screens::INSTRUCTIONS, game.scenes.MenuScene, "InstructionAppState_LScreen") {}

void InstructionAppState::build() {
    const platform::Bounds backdrop = addMenuBackdrop(_mGame, background()).contentBounds();
    // The shade takes its corner and size from the backdrop's own bounds, so it covers the picture
    // exactly.
    addShade(background(), {backdrop.xMin, backdrop.yMin}, {backdrop.width(), backdrop.height()}, SHADE_ALPHA);
    platform::Image& header = addIcon(_mGame, midground(), frames::INSTRUCTIONS_HEADER);
    addHeader(header.setRotation(frames::TURNED_FRAME_ROTATION).scaleBy(HEADER_SCALE));
    header.translate({-HEADER_BLANK_LEAD, 0});
    addCloseButton("ExitInstructionScreenBtnUI");

    const platform::TextStyle style{.font = _mGame.settings.GameBaseFont,
                                    .size = FONT_SIZE,
                                    .wrapWidth = TEXT_WIDTH,
                                    .gapBlankWidth = GAP_BLANK_WIDTH};
    auto& text = midground().add<platform::Text>(INSTRUCTIONS, style);
    text.setAnchor(platform::TOP_LEFT).setPosition(TEXT_POSITION).setTint(TEXT_COLOR);
    // Anchored at the centre because PAD_ICONS holds centres, which lets ICON_SCALE change without
    // moving them off the gaps.
    for (const PadIcon& icon : PAD_ICONS)
        addIcon(_mGame, midground(), icon.frame, icon.center).setAnchor(platform::CENTER).scaleBy(ICON_SCALE);
}

} // namespace zorvane
