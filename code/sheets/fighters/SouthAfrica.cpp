/*
 * Assembles one fighter from three sheets and defines a separate bird effect on the third. Scale,
 * anchor and mirroring are set for each sheet, and here the combo sheet is the one not marked as
 * mirrored. An animation moved to another sheet thus needs new frame numbers and comes under that
 * sheet's settings.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// The ninth row, frames 81 to 90 for the two dashes, is 178 high where the others are 192.
const SheetLayout TuvoZekroAnimSheetOptions{
    "game_assets/spritesheets/tuvozekro_animsheet.png", 2048, 2048,
    joined(
        {frameRows(1, {1, 220, 436, 653, 870, 1087, 1304, 1522}, 10, 203, 192), frameRows(1, {1772}, 10, 203, 178)})};

// The top two rows of the shared file. They touch, as 1 + 193 = 194.
const SheetLayout TuvoZekroComboSheetOptions{SHARED_COMBO_FILE, 2048, 2048, frameRows(1, {1, 194}, 10, 203, 193)};

// Rows of ten and two give frames 1 to 12. The four rectangles after them differ in size, so each
// is written out as x, y, width and height; they become frames 13 to 16.
const SheetLayout TuvoZekroSuperMoveSheetOptions{
    "game_assets/spritesheets/tuvo_supermove_animsheet.png", 2048, 1024,
    joined({frameRows(1, {1}, 10, 204, 255),
            frameRows(1, {256}, 2, 204, 255),
            {{503, 371, 571, 199}, {1, 585, 644, 413}, {653, 585, 544, 414}, {1206, 585, 719, 394}}})};

} // namespace

const FighterAnimation FIRE_BIRD_EFFECT{&TuvoZekroSuperMoveSheetOptions, {"FireBird", frameRange(13, 16), 2500, ONCE}};

FighterFigure figures::southAfrica() {
    const SheetLayout* main = &TuvoZekroAnimSheetOptions;
    const SheetLayout* combo = &TuvoZekroComboSheetOptions;
    const SheetLayout* superMove = &TuvoZekroSuperMoveSheetOptions;
    // PUNCH shows frame 79 once before its whole row, eleven entries in all. COMBOSEQ3 skips 13
    // and 14. SUPERMOVE has 4 + 6 + 6 + 11 = 27 entries, pausing on frame 5 and again on 12.
    return {
        .keyFrameKey = "TuvoZekro",
        .sheets = {{.layout = main, .scale = 2, .anchor = {0.5, 1}, .mirrored = true},
                   {.layout = combo, .scale = 2, .anchor = {0.5, 1}},
                   {.layout = superMove, .scale = 1.8, .anchor = {0.5, 1}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, FOREVER}},
                {main, {"KO", frameRange(41, 50), 600, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 300, ONCE}},
                {main, {"PUNCH", inTurn({{79}, frameRange(71, 80)}), 400, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 700, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 500, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 200, FOREVER}},
                {main, {"DASHBACKWARD", frameRange(86, 90), 300, ONCE}},
                {main, {"DASHFOREWARD", frameRange(81, 85), 300, ONCE}},
                {combo, {"COMBOSEQ1", {1, 2, 3, 4, 4, 4}, 400, ONCE}},
                {combo, {"COMBOSEQ2", frameRange(5, 10), 400, ONCE}},
                {combo, {"COMBOSEQ3", {11, 12, 15, 16, 17, 18, 19, 20}, 300, ONCE}},
                {superMove,
                 {"SUPERMOVE", inTurn({frameRange(1, 4), held(5, 6), frameRange(6, 11), held(12, 11)}), 1000, ONCE}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 300}, .torsoOffset = {0, 150}, .footHeight = 150},
        .walkSpeed = 400,
    };
}

} // namespace zorvane
