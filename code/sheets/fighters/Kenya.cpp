/*
 * Builds one fighter from two sprite sheets. The second sheet serves the combo steps as well as
 * the super move, and also carries the single tall picture used by the separate spikes effect.
 * Sequences refer to frames by their number within a layout, so the row lists and the sequences
 * have to be changed together.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// Eight rows of ten give frames 1 to 80. The last two rows hold five wider frames each, 81 to 85
// at 1652 and 86 to 90 at 1846, where the sheet is used down to 1846 + 200 = 2046.
const SheetLayout LorunVarutoAnimSheetOptions{
    "game_assets/spritesheets/lorunvaruto_animsheet.png", 2048, 2048,
    joined({frameRows(1, {1, 207, 413, 620, 828, 1034, 1241, 1448}, 10, 204, 200),
            frameRows(1, {1652, 1846}, 5, 263, 200)})};

// Four rows of five give frames 1 to 20. The lone rectangle, written as x, y, width and height,
// becomes frame 21 and reaches the right edge exactly: 1703 + 345 = 2048.
const SheetLayout LorunVarutoSuperMoveSheetOptions{
    "game_assets/spritesheets/lorun_supermove_animsheet.png", 2048, 1024,
    joined({frameRows(0, {0, 241, 482, 725}, 5, 279, 236), {{1703, 0, 345, 769}}})};

} // namespace

const FighterAnimation GROUND_SPIKES_EFFECT{&LorunVarutoSuperMoveSheetOptions, {"GroundSpikes", {21}, 500, ONCE}};

FighterFigure figures::kenya() {
    const SheetLayout* main = &LorunVarutoAnimSheetOptions;
    const SheetLayout* superMove = &LorunVarutoSuperMoveSheetOptions;
    // Each combo step uses one row of five, slowed by repeated entries. SUPERMOVE is a still pose,
    // frame 16 listed 18 times over 3500, and that frame also opens COMBOSEQ4.
    return {
        .keyFrameKey = "LorunVaruto",
        .sheets = {{.layout = main, .scale = 2, .anchor = {0.45, 0.95}},
                   {.layout = superMove, .scale = 1.8, .anchor = {0.55, 1}}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, FOREVER}},
                {main, {"KO", frameRange(41, 50), 800, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 500, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 500, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 700, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 650, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
                {main, {"DASHBACKWARD", frameRange(86, 90), 400, ONCE}},
                {main, {"DASHFOREWARD", frameRange(81, 85), 400, ONCE}},
                {superMove, {"COMBOSEQ1", {1, 2, 2, 3, 3, 3, 4, 4, 5, 5}, 300, ONCE}},
                {superMove, {"COMBOSEQ2", {6, 7, 7, 8, 8, 9, 9, 10, 10}, 300, ONCE}},
                {superMove, {"COMBOSEQ3", {11, 12, 12, 13, 13, 14, 14, 15, 15}, 300, ONCE}},
                {superMove, {"COMBOSEQ4", {16, 17, 17, 18, 18, 19, 19, 20, 20}, 600, ONCE}},
                {superMove, {"SUPERMOVE", held(16, 18), 3500, ONCE}},
            },
        .body = {.armHeight = 250, .torsoSize = {100, 300}, .torsoOffset = {0, 150}, .footHeight = 150},
        .walkSpeed = 400,
    };
}

} // namespace zorvane
