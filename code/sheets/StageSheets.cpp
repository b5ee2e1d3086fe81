/*
 * Describes the six stages as data and returns one by its id. Each country's function pairs a
 * sheet layout with the pieces cut from it, naming frames by their place in the sheet's list,
 * counted from 1. The layouts are built together on the first request and shared from then on.
 */
#include "code/sheets/StageSheets.h"

#include <array>
#include <utility>

namespace zorvane {
namespace {

using enum StageLayer;
using platform::Color;
using platform::FrameRect;
using platform::SheetLayout;

// Every map is declared with this side, so frames have to end within it; Ghana's foreground comes
// closest at the bottom, ending at 1411 + 633 = 2044.
constexpr int SHEET_SIDE = 2048;

SheetLayout mapSheet(const std::string& fileName, std::vector<FrameRect> frames) {
    return {"game_assets/maps/" + fileName, SHEET_SIDE, SHEET_SIDE, std::move(frames)};
}

/// A piece that stands upright at its own size, with its top-left corner at `position`.
StagePiece piece(std::string name, StageLayer layer, int frame, platform::Vec2 position, Color tint = platform::WHITE) {
    // Scale, anchor and rotation keep the defaults of `StagePiece`, which is what makes the
    // position the top-left corner. Nigeria's theatre, 1335 by 247 at (-200.25, 256), therefore
    // reaches x 1134.75 and y 503.
    StagePiece result;
    result.name = std::move(name);
    result.layer = layer;
    result.frame = frame;
    result.position = position;
    result.tint = tint;
    return result;
}

/// Kenya's carved post is stored lying down with its foot to the right, and is stood up on that foot.
StagePiece totem(std::string name, double x) {
    // The anchor is the middle of the frame's right edge, so the quarter turn clockwise swings the
    // rest of the post up above y 576. Frame 5 is 300 by 102, which at scale 1.8 stands 540 high,
    // from y 36 to 576, and 183.6 wide, centred on x.
    StagePiece post = piece(std::move(name), Foreground, 5, {x, 576});
    post.scale = 1.8;
    post.anchor = {1, 0.5};
    post.rotation = 90;
    return post;
}

StageLayout nigeria() {
    return {"NIGERIA",
            "NigeriaStageMap",
            mapSheet("nigeriastage.png", {{20, 1, 2000, 616}, {20, 631, 1335, 247}, {20, 891, 2000, 656}}),
            {piece("sky", Background, 1, {-500, -61.6}, Color::grey(0.5)),
             piece("theatre", Midground, 2, {-200.25, 256}, Color::grey(0.5)),
             piece("foreground", Foreground, 3, {-400, 0}, Color::grey(0.52))}};
}

StageLayout ghana() {
    return {"GHANA",
            "GhanaStageMap",
            mapSheet("ghanastage.png",
                     {{23, 1, 2000, 706}, {23, 711, 2000, 417}, {23, 1144, 1441, 252}, {24, 1411, 2000, 633}}),
            {piece("sky", Background, 1, {-500, -40}), piece("forest", Midground, 2, {-300, 115.2}),
             piece("clouds", Midground, 3, {216.15, 6.4}), piece("foreground", Foreground, 4, {-400, 30})}};
}

// Frame numbers follow the sheet and not the drawing order: the trees are frame 6 yet come before
// the foreground, frame 4. Among the midground pieces the clouds are listed between mountain and
// trees, and so are drawn between them.
StageLayout kenya() {
    return {"KENYA",
            "KenyaStageMap",
            mapSheet("kenyastage.png", {{24, 1, 2000, 612},
                                        {24, 627, 1258, 172},
                                        {24, 805, 2000, 225},
                                        {24, 1035, 2000, 695},
                                        {24, 1740, 300, 102},
                                        {24, 1850, 2000, 193}}),
            {piece("sky", Background, 1, {-500, -75}), piece("mountain", Midground, 3, {-500, 192}),
             piece("clouds", Midground, 2, {-314.5, 12.8}), piece("trees", Midground, 6, {-500, 390.4}),
             piece("foreground", Foreground, 4, {-500, 57.6}), totem("totem1", -413.3), totem("totem2", 1423.5)}};
}

// The shadow shares the foreground's layer and must stay after it in the list to be drawn on top.
StageLayout egypt() {
    return {"EGYPT",
            "EgyptStageMap",
            mapSheet("egyptstage.png",
                     {{21, 1, 2000, 494}, {21, 511, 2000, 476}, {21, 1005, 2000, 376}, {21, 1396, 2000, 194}}),
            {piece("sky", Background, 1, {-300, -50}), piece("houses", Midground, 2, {-300, 152.32}),
             piece("foreground", Foreground, 3, {-300, 293.28}), piece("shadow", Foreground, 4, {-288, 465.6})}};
}

StageLayout southAfrica() {
    return {"SOUTH-AFRICA",
            "SouthAfricaStageMap",
            mapSheet("safricastage.png", {{18, 1, 2000, 715}, {18, 736, 2000, 346}, {18, 1108, 2000, 391}}),
            {piece("sky", Background, 1, {-500, -20}), piece("mountain", Midground, 2, {-500, 173}, Color::grey(0.75)),
             piece("foreground", Foreground, 3, {-500, 268.8})}};
}

StageLayout ethopia() {
    return {"ETHOPIA",
            "EthopiaStageMap",
            mapSheet("ethopiastage.png", {{22, 1, 2000, 715}, {22, 725, 1512, 579}, {22, 1317, 2000, 715}}),
            {piece("sky", Background, 1, {-500, -20}), piece("clouds", Midground, 2, {-378, -115.8}),
             piece("foreground", Foreground, 3, {-500, -30})}};
}

} // namespace

const StageLayout& StagesOptions(StageId stage) {
    // The order must match the numbers of `StageId`, as the lookup goes by position: `EGYPT_STAGE`
    // is 4 and takes index 3.
    static const std::array layouts{nigeria(), ghana(), kenya(), egypt(), southAfrica(), ethopia()};
    // An id of 0 wraps round to a huge index, so it throws `std::out_of_range` just as one above 6
    // does.
    return layouts.at(static_cast<std::size_t>(stage) - 1);
}

} // namespace zorvane
