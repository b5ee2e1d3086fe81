/*
 * Defines Egypt's fighter from three sheets: a main one, rows of a shared combo file, and one for
 * the super move. Each animation names the layout that its frame numbers belong to, so the same
 * number means a different picture on each sheet. Every sheet also has its own scale and anchor,
 * because the frames are painted at different sizes.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

/// Frames 51 to 60 lie across the rows above and below them. No animation plays them.
FrameRects unplayedRow() {
    // The frames are placed 203 apart and then widened to 204 without being moved, so each
    // overlaps the next by one pixel: the second starts at 204 and the third at 407.
    FrameRects frames = frameRows(1, {964}, 10, 203, 185);
    for (platform::FrameRect& frame : frames)
        frame.width = 204;
    return frames;
}

// The unplayed row has to stay in the list, as it keeps the numbers after it in place: 61 to 70
// are the walk, 71 to 80 the punch. The two rows of five wide frames give 81 to 90 for the dashes,
// and the lone rectangle at the end is 91, the slide.
const SheetLayout SekhoranAnimSheetOptions{"game_assets/spritesheets/sekhoran_animsheet.png", 2048, 2048,
                                           joined({frameRows(1, {1, 221, 441, 661, 881}, 10, 204, 212),
                                                   unplayedRow(),
                                                   frameRows(1, {1102}, 10, 204, 212),
                                                   frameRows(1, {1322}, 10, 204, 198),
                                                   frameRows(1, {1527, 1728}, 5, 325, 193),
                                                   {{1640, 1527, 204, 198}}})};

const SheetLayout SekhoranComboSheetOptions{SHARED_COMBO_FILE, 2048, 2048, frameRows(1, {924, 1109}, 10, 203, 185)};

// The grid fills the sheet exactly: ten columns of 204 make 2040 and four rows of 123 make 492.
const SheetLayout SekhoranSuperMoveSheetOptions{"game_assets/spritesheets/sekhoran_supermove_animsheet.png", 2040, 492,
                                                frameRows(0, {0, 123, 246, 369}, 10, 204, 123)};

} // namespace

// GETUP plays the KO frames in reverse. SLIDE repeats frame 91 ten times, and COMBOSEQ1 lists
// frame 5 three times so that the pose lasts longer.
FighterFigure figures::egypt() {
    const SheetLayout* main = &SekhoranAnimSheetOptions;
    const SheetLayout* combo = &SekhoranComboSheetOptions;
    const SheetLayout* superMove = &SekhoranSuperMoveSheetOptions;
    return {
        .keyFrameKey = "Sekhoran",
        .sheets = {{.layout = main, .scale = 1.5, .anchor = {0.45, 1}, .mirrored = true},
                   {.layout = combo, .scale = 1.85, .anchor = {0.5, 1}},
                   {.layout = superMove, .scale = 10, .anchor = {0.5, 0.85}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, FOREVER}},
                {main, {"KO", frameRange(41, 50), 800, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 300, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 300, ONCE}},
                {main, {"GETUP", frameRange(50, 41), 700, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 450, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
                {main, {"SLIDE", held(91, 10), 300, ONCE}},
                {main, {"DASHBACKWARD", frameRange(86, 90), 300, ONCE}},
                {main, {"DASHFOREWARD", frameRange(81, 85), 300, ONCE}},
                {combo, {"COMBOSEQ1", {1, 2, 3, 4, 5, 5, 5, 6}, 300, ONCE}},
                {combo, {"COMBOSEQ2", frameRange(7, 12), 300, ONCE}},
                {combo, {"COMBOSEQ3", frameRange(13, 20), 400, ONCE}},
                {superMove, {"SUPERMOVE", frameRange(1, 40), 5000, ONCE}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 320}, .torsoOffset = {0, 170}, .footHeight = 150},
        .walkSpeed = 400,
    };
}

} // namespace zorvane
