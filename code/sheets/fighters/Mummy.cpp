/*
 * Returns a minion figure that takes every animation from one sheet of eight rows. The position of
 * a row top in the layout, not its height on the sheet, decides which frame numbers the sequences
 * must use, so the two have to be kept in step.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

/// Frames 11 to 20 lie across the next row. A minion never blocks, so they are never shown.
const SheetLayout MummyWarriorAnimSheetOptions{"game_assets/spritesheets/mummywarrior_animsheet.png", 2048, 2048,
                                               frameRows(1, {1, 223, 242, 478, 716, 1426, 950, 1190}, 10, 203, 229)};

} // namespace

// WALK2 runs the walking row from 70 down to 61 and takes 800 where WALK1 takes 600. PUNCH passes
// over frame 77, leaving nine entries.
FighterFigure figures::mummy() {
    const SheetLayout* main = &MummyWarriorAnimSheetOptions;
    return {
        .keyFrameKey = "MummyWarrior",
        .sheets = {{.layout = main, .scale = 1.8, .anchor = {0.5, 0.9}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
                {main, {"KO", frameRange(41, 50), 500, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 400, ONCE}},
                {main, {"KICK", frameRange(31, 40), 300, ONCE}},
                {main, {"PUNCH", inTurn({frameRange(71, 76), frameRange(78, 80)}), 400, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 600, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 800, FOREVER}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {-10, 130}, .footHeight = 150},
    };
}

} // namespace zorvane
