/*
 * Cuts three sprite sheets into numbered frames and returns one fighter figure whose animations
 * are lists of those numbers. Each animation pairs the address of a layout with a sequence, so
 * frame 1 is a different picture on each sheet. The layouts live at namespace scope, which keeps
 * those addresses valid after the figure is returned. One effect draws on the super move sheet but
 * stands outside the figure's own animations.
 */
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// Frames are numbered in the order the row tops are listed, not by height on the sheet. The sixth
// top, 1299, therefore holds frames 51 to 60, and the two rows of wider frames give 81 to 85 at
// 1668 and 86 to 90 at 1484.
const SheetLayout SafariAnimSheetOptions{"game_assets/spritesheets/safari_animsheet.png", 2048, 2048,
                                         joined({frameRows(1, {1, 186, 371, 556, 742, 1299, 927, 1113}, 10, 204, 178),
                                                 frameRows(1, {1668, 1484}, 5, 234, 178)})};

const SheetLayout SafariComboSheetOptions{"game_assets/spritesheets/safaricombo_animsheet.png", 2048, 2048,
                                          frameRows(0, {0, 292, 584, 876, 1168, 1460, 1752}, 8, 256, 292)};

/// Frames 28 to 32 reach one pixel beyond the bottom of the file.
const SheetLayout SafariSuperMoveSheetOptions{
    "game_assets/spritesheets/safari_supermove_animsheet.png", 2048, 1024,
    joined({frameRows(0, {0}, 10, 204, 220), frameRows(0, {220}, 9, 204, 220), frameRows(0, {440}, 3, 204, 220),
            frameRows(619, {675, 850}, 5, 284, 175)})};

} // namespace

// The sheet's first three rows hold 10 + 9 + 3 = 22 frames, so the effect begins at 23, right
// after the last frame of SUPERMOVE.
const FighterAnimation ELECTRIC_HAIR_EFFECT{&SafariSuperMoveSheetOptions,
                                            {"ElectricHair", frameRange(23, 32), 1000, ONCE}};

FighterFigure figures::ethiopia() {
    const SheetLayout* main = &SafariAnimSheetOptions;
    const SheetLayout* combo = &SafariComboSheetOptions;
    const SheetLayout* superMove = &SafariSuperMoveSheetOptions;
    // KICK has twelve entries, since frame 39 comes three times before 40. STANCE closes on frame
    // 1, the frame it opened with.
    return {
        .keyFrameKey = "Safari",
        .sheets = {{.layout = main, .scale = 2.1, .anchor = {0.45, 0.95}},
                   {.layout = combo, .scale = 1.6, .anchor = {0.55, 0.98}},
                   {.layout = superMove, .scale = 2.1, .anchor = {0.5, 0.95}}},
        .animations =
            {
                {main, {"BLOCK", {20}, 100, ONCE}},
                {main, {"KO", frameRange(41, 50), 1000, ONCE}},
                {main, {"DIZZY", frameRange(21, 30), 200, ONCE}},
                {main, {"KICK", inTurn({frameRange(31, 39), {39, 39, 40}}), 500, ONCE}},
                {main, {"PUNCH", frameRange(71, 80), 600, ONCE}},
                {main, {"GETUP", frameRange(51, 60), 700, ONCE}},
                {main, {"STANCE", inTurn({frameRange(1, 9), {1}}), 1000, FOREVER}},
                {main, {"WALK1", frameRange(61, 70), 1000, FOREVER}},
                {main, {"WALK2", frameRange(70, 61), 300, FOREVER}},
                {main, {"DASHBACKWARD", frameRange(81, 85), 300, ONCE}},
                {main, {"DASHFOREWARD", frameRange(86, 90), 300, ONCE}},
                {combo, {"COMBOSEQ1", frameRange(1, 13), 600, ONCE}},
                {combo, {"COMBOSEQ2", frameRange(13, 29), 400, ONCE}},
                {combo, {"COMBOSEQ4", frameRange(47, 56), 800, TWICE}},
                {combo, {"COMBOSEQ3", frameRange(30, 47), 400, ONCE}},
                {superMove, {"SUPERMOVE", frameRange(1, 22), 1500, ONCE}},
            },
        .body = {.armHeight = 230, .torsoSize = {100, 320}, .torsoOffset = {-10, 160}, .footHeight = 200},
        .walkSpeed = 400,
    };
}

} // namespace zorvane
