/*
 * Describes one fighter with three sheets: everyday moves, combo steps and the super move, whose
 * sheet also holds the frames of a separate explosion effect. The combo sheet is a file shared
 * with other fighters, of which the layout here covers only two rows. The figure and the effect
 * keep pointers to these namespace-scope layouts.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// The frames are split into three groups only because the seventh row, the walking frames 61 to
// 70, is one pixel taller than the others.
const SheetLayout RUWembaraAnimSheetOptions{
    "game_assets/spritesheets/ruwembara_animsheet.png", 2048, 2048,
    joined({frameRows(1, {1, 200, 398, 596, 795, 993}, 10, 203, 186), frameRows(1, {1192}, 10, 203, 187),
            frameRows(1, {1392, 1584}, 10, 203, 186)})};

// Numbering starts at 1 for each layout, not for each file, so the row at 1362 holds frames 1 to
// 10 here although other rows lie above it in the image.
const SheetLayout RUWembaraComboSheetOptions{SHARED_COMBO_FILE, 2048, 2048, frameRows(1, {1362, 1701}, 10, 203, 339)};

const SheetLayout RUWembaraSuperMoveSheetOptions{
    "game_assets/spritesheets/ruwembara_supermove_animsheet.png", 2048, 1024,
    joined({frameRows(1, {1, 328}, 10, 203, 327), frameRows(1, {663}, 15, 136, 90), frameRows(1, {753}, 10, 136, 90),
            frameRows(1361, {491}, 5, 136, 90)})};

} // namespace

// Two rows of ten come first, and the smaller frames after them number 15 + 10 + 5 = 30, which
// makes 21 to 50.
const FighterAnimation EXPLOSION_EFFECT{&RUWembaraSuperMoveSheetOptions, {"Explosion", frameRange(21, 50), 1000, ONCE}};

FighterFigure figures::nigeria() {
    const SheetLayout* main = &RUWembaraAnimSheetOptions;
    const SheetLayout* combo = &RUWembaraComboSheetOptions;
    const SheetLayout* superMove = &RUWembaraSuperMoveSheetOptions;
    // COMBOSEQ2 crosses from the first combo row to the second after frame 10. SUPERMOVE has 28
    // entries, 19 moving frames and then frame 20 nine times, so it rests on its final pose for
    // about a third of the list.
    return {
        .keyFrameKey = "Wembara",
        .sheets = {{.layout = main, .scale = 1.8, .anchor = {0.5, 1}, .mirrored = true},
                   {.layout = combo, .scale = 1.9, .anchor = {0.7, 1}, .mirrored = true},
                   {.layout = superMove, .scale = 1.4, .anchor = {0.3, 1}, .mirrored = true}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, FOREVER}},
                {main, {"KO", frameRange(41, 50), 1000, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", frameRange(31, 40), 500, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 500, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 700, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 450, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
                {main, {"DASHBACKWARD", frameRange(81, 85), 300, ONCE}},
                {main, {"DASHFOREWARD", frameRange(90, 86), 300, ONCE}},
                {combo, {"COMBOSEQ1", frameRange(1, 6), 600, ONCE}},
                {combo, {"COMBOSEQ2", frameRange(7, 12), 600, ONCE}},
                {combo, {"COMBOSEQ3", frameRange(13, 20), 800, ONCE}},
                {superMove, {"SUPERMOVE", inTurn({frameRange(1, 19), held(20, 9)}), 1000, ONCE}},
            },
        .body = {.armHeight = 220, .torsoSize = {100, 280}, .torsoOffset = {0, 150}, .footHeight = 150},
        .walkSpeed = 380,
    };
}

} // namespace zorvane
