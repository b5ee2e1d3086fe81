/*
 * Returns a minion figure drawn from a single sheet of eight rows, with no combo, dash or super
 * move sequences. All animations point at the one layout, which stays at namespace scope so that
 * the pointer outlives the call.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

/// Frames 11 to 20 lie across the next row. A minion never blocks, so they are never shown.
const SheetLayout MasaiWarriorAnimSheetOptions{"game_assets/spritesheets/masaiwarrior_animsheet.png", 2048, 2048,
                                               frameRows(1, {1, 223, 238, 1185, 479, 1420, 716, 950}, 10, 203, 228)};

} // namespace

// PUNCH leaves out frame 77 and so has nine entries. WALK2 plays the same frames in the same
// direction and time as WALK1, not in reverse. No walkSpeed is named, so the figure keeps the
// default of its type.
FighterFigure figures::masai() {
    const SheetLayout* main = &MasaiWarriorAnimSheetOptions;
    return {
        .keyFrameKey = "MasaiWarrior",
        .sheets = {{.layout = main, .scale = 2, .anchor = {0.4, 0.95}}},
        .animations =
            {
                {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
                {main, {"KO", frameRange(41, 50), 500, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 400, ONCE}},
                {main, {"KICK", frameRange(31, 40), 300, ONCE}},
                {main, {"PUNCH", inTurn({frameRange(71, 76), frameRange(78, 80)}), 200, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
                {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 600, FOREVER}},
                {main, {"WALK2", frameRange(61, 70), 600, FOREVER}},
            },
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {0, 130}, .footHeight = 150},
    };
}

} // namespace zorvane
