/*
 * Describes one fighter from two sprite sheets, one for everyday moves and the five combo steps,
 * the other for the super move and a looping particle effect. The figure and the effect both point
 * at the layouts defined here, so adding or reordering a row renumbers the frames that follow in
 * every sequence using that sheet.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// Eleven rows of ten give frames 1 to 110. Rows 81 to 90 and 91 to 100 touch, as 1386 + 160 =
// 1546.
const SheetLayout KobalTesonniAnimSheetOptions{
    "game_assets/spritesheets/tesonni_animsheet.png", 2048, 2048,
    frameRows(1, {1, 172, 344, 517, 689, 864, 1039, 1212, 1386, 1546, 1713}, 10, 203, 160)};

// Rows of 10, 10 and 5 make the 25 super move frames. The last row has its own size, twelve frames
// of 170 by 140, numbered 26 to 37.
const SheetLayout KobalTesonniSuperMoveSheetOptions{
    "game_assets/spritesheets/tesonni_supermove_animsheet.png", 2048, 1024,
    joined(
        {frameRows(1, {1, 161}, 10, 203, 160), frameRows(1, {321}, 5, 203, 160), frameRows(1, {491}, 12, 170, 140)})};

} // namespace

// Set to repeat without end, so whoever plays it has to stop it.
const FighterAnimation PARTICLE_EFFECT{&KobalTesonniSuperMoveSheetOptions,
                                       {"particle", frameRange(26, 37), 800, FOREVER}};

FighterFigure figures::ghana() {
    const SheetLayout* main = &KobalTesonniAnimSheetOptions;
    const SheetLayout* superMove = &KobalTesonniSuperMoveSheetOptions;
    // The combo steps divide frames 81 to 100 between them without overlap, and each repeats its
    // closing frame to hold the pose: the second is 85, 86, then 87 three times. DASHFOREWARD runs
    // its row backwards, from 110 to 106.
    return {
        .keyFrameKey = "KobalTesona",
        .sheets = {{.layout = main, .scale = 1.8, .anchor = {0.5, 1}, .mirrored = true},
                   {.layout = superMove, .scale = 1.95, .anchor = {0.68, 0.95}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, FOREVER}},
                {main, {"KO", frameRange(41, 50), 1000, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 500, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 500, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 700, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 800, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
                {main, {"DASHBACKWARD", frameRange(101, 105), 400, ONCE}},
                {main, {"DASHFOREWARD", frameRange(110, 106), 400, ONCE}},
                {main, {"COMBOSEQUENCE1", {81, 82, 83, 84, 84}, 400, ONCE}},
                {main, {"COMBOSEQUENCE2", {85, 86, 87, 87, 87}, 400, ONCE}},
                {main, {"COMBOSEQUENCE3", {88, 89, 90, 91, 91}, 400, ONCE}},
                {main, {"COMBOSEQUENCE4", {92, 93, 94, 95, 95}, 400, ONCE}},
                {main, {"COMBOSEQUENCE5", {96, 97, 98, 99, 99, 100, 100}, 1000, ONCE}},
                {superMove, {"SUPERMOVE", frameRange(1, 25), 1500, ONCE}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 250}, .torsoOffset = {-10, 120}, .footHeight = 150},
        .walkSpeed = 250,
    };
}

} // namespace zorvane
