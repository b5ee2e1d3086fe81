/*
 * Defines the Ashanti minion's figure: one sheet of eight rows of ten frames, and the nine
 * animations that pick ranges from it. Frames are numbered by the order of the row tops, which is
 * not their order down the sheet, so sorting the tops would send the animations to the wrong
 * pictures.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

/// Frames 11 to 20 lie across the next row. A minion never blocks, so they are never shown.
const SheetLayout AshantiWarriorAnimSheetOptions{"game_assets/spritesheets/ashantiwarrior_animsheet.png", 2048, 2048,
                                                 frameRows(1, {1, 223, 190, 380, 571, 1140, 759, 951}, 10, 203, 180)};

} // namespace

// PUNCH leaves out frame 77 by joining two ranges into nine frames. WALK2 is WALK1 backwards, and
// the walk speed stays at its default of 0.
FighterFigure figures::ashanti() {
    const SheetLayout* main = &AshantiWarriorAnimSheetOptions;
    return {
        .keyFrameKey = "AshantiWarrior",
        .sheets = {{.layout = main, .scale = 2, .anchor = {0.4, 0.9}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
                {main, {"KO", frameRange(41, 50), 400, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 400, ONCE}},
                {main, {"KICK", frameRange(31, 40), 500, ONCE}},
                {main, {"PUNCH", inTurn({frameRange(71, 76), frameRange(78, 80)}), 500, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 600, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 600, FOREVER}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {0, 130}, .footHeight = 150},
    };
}

} // namespace zorvane
