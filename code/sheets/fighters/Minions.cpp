// The five minions. Their sheets number the frames alike; they differ in where the rows lie and in their pace.
//
// On the Ashanti, Masai and Mummy sheets frames 11 to 20 lie across the next row. A minion never blocks, so those
// frames are never shown.
#include "code/sheets/fighters/Figures.h"

namespace zorvane {

using namespace figures;

namespace {

// The file name is built from the minion's name, and each row holds ten frames 203 wide, which
// fills 1 + 10 * 203 = 2031 of the 2048 pixels. A top's place in the list fixes its frame numbers:
// the third top always holds frames 21 to 30, wherever that row lies on the sheet.
SheetLayout minionSheet(const std::string& name, std::initializer_list<int> rowTops, int frameHeight) {
    return {"game_assets/spritesheets/" + name + "_animsheet.png", 2048, 2048,
            frameRows(1, rowTops, 10, 203, frameHeight)};
}

// The get-up row, sixth in the list, lies lowest at 1140, below the rows for frames 61 to 80.
const SheetLayout AshantiWarriorAnimSheetOptions =
    minionSheet("ashantiwarrior", {1, 223, 190, 380, 571, 1140, 759, 951}, 180);
// Kick frames 31 to 40 lie at 1185, below the rows for 41 to 50 and 61 to 80.
const SheetLayout MasaiWarriorAnimSheetOptions =
    minionSheet("masaiwarrior", {1, 223, 238, 1185, 479, 1420, 716, 950}, 228);
const SheetLayout MummyWarriorAnimSheetOptions =
    minionSheet("mummywarrior", {1, 223, 242, 478, 716, 1426, 950, 1190}, 229);
// Here frames 11 to 20 have a row of their own at 1310. The second row down, at 219, holds frames
// 71 to 80.
const SheetLayout NaijaNinjaAnimSheetOptions =
    minionSheet("naijaninja", {1, 1310, 655, 873, 437, 1528, 1093, 219}, 210);
// The only minion sheet with nine rows. The extra one, at 1600, holds frames 81 to 90, and the
// lowest ends at 1825 + 218 = 2043.
const SheetLayout ZuluWarriorAnimSheetOptions =
    minionSheet("zuluwarrior", {1, 1375, 231, 461, 691, 1825, 920, 1149, 1600}, 218);

// What may differ from one minion to the next; figureOf supplies the rest. Designated initializers
// must name the fields in the order declared here, and a field left out keeps its default.
struct Minion {
    /// Milliseconds for one pass of each animation.
    struct Times {
        // Every time starts at 0, and figureOf drops an animation whose time is 0. A time that is
        // not filled in therefore removes that animation from the figure without any error.
        double ko = 0;
        double dizzy = 0;
        double kick = 0;
        double jumpKick = 0; ///< 0 for a minion that has none.
        double punch = 0;
        double walk = 0;
        double walkBack = 0;
    };

    std::string keyFrameKey;
    FighterSheet sheet;
    Times times;
    // Nine entries, with frame 77 left out, unless the minion brings its own list.
    std::vector<int> punchFrames = inTurn({frameRange(71, 76), frameRange(78, 80)});
    // The frames of WALK1 in reverse order.
    std::vector<int> walkBackFrames = frameRange(70, 61);
    FighterBody body;
    double walkSpeed = 400;
};

// Turns a minion's few values into a full figure by filling in the frame ranges that all five
// sheets share. Only the punch and the walk back take their frames from the minion.
FighterFigure figureOf(const Minion& minion) {
    const SheetLayout* main = minion.sheet.layout;
    const Minion::Times& times = minion.times;
    // JUMPKICK covers frames 71 to 80, which the default punch also uses. A minion with both moves
    // needs other frames for its punch.
    std::vector<FighterAnimation> animations{
        {main, {"BLOCK", frameRange(11, 20), 500, ONCE}},
        {main, {"KO", frameRange(41, 50), times.ko, ONCE}},
        {main, {"DIZZY", frameRange(21, 30), times.dizzy, ONCE}},
        {main, {"KICK", frameRange(31, 40), times.kick, ONCE}},
        {main, {"JUMPKICK", frameRange(71, 80), times.jumpKick, ONCE}},
        {main, {"PUNCH", minion.punchFrames, times.punch, ONCE}},
        {main, {"GETUP", frameRange(51, 60), 1000, ONCE}},
        {main, {"STANCE", frameRange(1, 10), 800, FOREVER}},
        {main, {"WALK1", frameRange(61, 70), times.walk, FOREVER}},
        {main, {"WALK2", minion.walkBackFrames, times.walkBack, FOREVER}},
    };
    // The exact comparison with 0 works because an unset time is the literal default, not a
    // computed value. A minion without a jumpKick time goes from ten animations to nine; BLOCK,
    // GETUP and STANCE have fixed times and always stay.
    std::erase_if(animations, [](const FighterAnimation& animation) { return animation.sequence.time == 0; });
    // The list is moved out, so it has to be filtered before this line and not used after it.
    return {minion.keyFrameKey, {minion.sheet}, std::move(animations), minion.body, minion.walkSpeed};
}

} // namespace

FighterFigure figures::ashanti() {
    return figureOf({
        .keyFrameKey = "AshantiWarrior",
        .sheet = {.layout = &AshantiWarriorAnimSheetOptions, .scale = 2, .anchor = {0.4, 0.9}, .mirrored = true},
        .times = {.ko = 400, .dizzy = 400, .kick = 500, .punch = 500, .walk = 600, .walkBack = 600},
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {0, 130}, .footHeight = 150},
    });
}

// The one minion that walks back with its frames in forward order.
FighterFigure figures::masai() {
    return figureOf({
        .keyFrameKey = "MasaiWarrior",
        .sheet = {.layout = &MasaiWarriorAnimSheetOptions, .scale = 2, .anchor = {0.4, 0.95}},
        .times = {.ko = 500, .dizzy = 400, .kick = 300, .punch = 200, .walk = 600, .walkBack = 600},
        .walkBackFrames = frameRange(61, 70),
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {0, 130}, .footHeight = 150},
    });
}

FighterFigure figures::mummy() {
    return figureOf({
        .keyFrameKey = "MummyWarrior",
        .sheet = {.layout = &MummyWarriorAnimSheetOptions, .scale = 1.8, .anchor = {0.5, 0.9}, .mirrored = true},
        .times = {.ko = 500, .dizzy = 400, .kick = 300, .punch = 400, .walk = 600, .walkBack = 800},
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {-10, 130}, .footHeight = 150},
    });
}

FighterFigure figures::naijaNinja() {
    return figureOf({
        .keyFrameKey = "NaijaNinjaWarrior",
        .sheet = {.layout = &NaijaNinjaAnimSheetOptions, .scale = 2, .anchor = {0.5, 0.95}, .mirrored = true},
        .times = {.ko = 500, .dizzy = 500, .kick = 600, .punch = 300, .walk = 600, .walkBack = 800},
        .punchFrames = frameRange(71, 80),
        .body = {.armHeight = 200, .torsoSize = {100, 280}, .torsoOffset = {-10, 130}, .footHeight = 150},
    });
}

// The one minion with a jump kick. It takes frames 71 to 80, so the punch moves to the ninth row,
// frames 81 to 90. It is also the only one to replace the default walk speed.
FighterFigure figures::zulu() {
    return figureOf({
        .keyFrameKey = "ZuluWarrior",
        .sheet = {.layout = &ZuluWarriorAnimSheetOptions, .scale = 1.8, .anchor = {0.5, 0.95}, .mirrored = true},
        .times = {.ko = 500, .dizzy = 200, .kick = 300, .jumpKick = 400, .punch = 700, .walk = 800, .walkBack = 300},
        .punchFrames = frameRange(81, 90),
        .body = {.armHeight = 250, .torsoSize = {150, 300}, .torsoOffset = {-10, 150}, .footHeight = 150},
        .walkSpeed = 250,
    });
}

} // namespace zorvane
