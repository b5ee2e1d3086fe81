/*
 * Returns a minion figure from one sheet of nine rows, one whole row to each animation except that
 * both walks share a row. It has a jump kick besides the ordinary kick and punch.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// The sixth top, 1825, puts the get-up frames 51 to 60 at the bottom, ending at 2043 of 2048.
const SheetLayout ZuluWarriorAnimSheetOptions{
    "game_assets/spritesheets/zuluwarrior_animsheet.png", 2048, 2048,
    frameRows(1, {1, 1375, 231, 461, 691, 1825, 920, 1149, 1600}, 10, 203, 218)};

} // namespace

// The jump kick holds frames 71 to 80, so PUNCH uses 81 to 90. WALK2 reverses the walking row in
// 300 against 800 for WALK1.
FighterFigure figures::zulu() {
    const SheetLayout* main = &ZuluWarriorAnimSheetOptions;
    return {
        .keyFrameKey = "ZuluWarrior",
        .sheets = {{.layout = main, .scale = 1.8, .anchor = {0.5, 0.95}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
                {main, {"KO", frameRange(41, 50), 500, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 300, ONCE}},
                {main, {"JUMPKICK", frameRange(71, 80), 400, ONCE}},
                {main, {"PUNCH", frameRange(81, 90), 700, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 800, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
            },
        .body = {.armHeight = 250, .torsoSize = {150, 300}, .torsoOffset = {-10, 150}, .footHeight = 150},
    };
}

} // namespace zorvane
