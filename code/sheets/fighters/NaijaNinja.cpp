/*
 * Builds a minion figure from one sheet of eight separate rows, ten frames in each. Every
 * animation takes exactly one whole row, so a row can be moved on the sheet by changing its top
 * alone.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// The list is far from top-down order: the second top, 1310, holds frames 11 to 20, while the
// last, 219, holds 71 to 80.
const SheetLayout NaijaNinjaAnimSheetOptions{"game_assets/spritesheets/naijaninja_animsheet.png", 2048, 2048,
                                             frameRows(1, {1, 1310, 655, 873, 437, 1528, 1093, 219}, 10, 203, 210)};

} // namespace

// WALK2 reverses the row of WALK1 and takes 800 instead of 600.
FighterFigure figures::naijaNinja() {
    const SheetLayout* main = &NaijaNinjaAnimSheetOptions;
    return {
        .keyFrameKey = "NaijaNinjaWarrior",
        .sheets = {{.layout = main, .scale = 2, .anchor = {0.5, 0.95}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
                {main, {"KO", frameRange(41, 50), 500, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 500, ONCE}},
                {main, {"KICK", frameRange(31, 40), 600, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 300, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 600, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 800, FOREVER}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {-10, 130}, .footHeight = 150},
    };
}

} // namespace zorvane
