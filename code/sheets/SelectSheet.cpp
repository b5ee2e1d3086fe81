/*
 * Lays out the select screen's sheet and gives each playable fighter its stance loop, scale, place
 * and name plate. The loops refer to frames by number, so they depend on the order in which the
 * blocks of the sheet are joined.
 */
#include "code/sheets/SelectSheet.h"

#include "code/sheets/FrameGrid.h"

#include <map>

namespace zorvane {

namespace {

platform::SpriteSequence stanceLoop(int first, int last, double time) {
    return {"stance", platform::frameRange(first, last), time, platform::FOREVER};
}

} // namespace

// Five blocks of nine stance frames fill 1 to 45, the two rows of three name plates take 46 to 51,
// and the last nine stances 52 to 60. Inserting a block shifts every number after it.
const platform::SheetLayout SelectFighterStanceSheetOptions{
    "game_assets/spritesheets/selectfighterstances.png", 2048, 2048,
    joined({
        frameRows(1244, {1, 285, 569}, 3, 150, 284),
        frameRows(1, {876, 1157, 1438}, 3, 215, 281),
        frameRows(1, {1, 285, 569}, 3, 200, 284),
        frameRows(1333, {876, 1158, 1440}, 3, 238, 282),
        frameRows(624, {1, 285, 569}, 3, 200, 284),
        {{1, 1753, 201, 114}, {207, 1753, 186, 108}, {400, 1752, 230, 77}},
        {{1, 1872, 169, 110}, {177, 1872, 232, 132}, {415, 1844, 215, 92}},
        frameRows(655, {876, 1246, 1616}, 3, 220, 370),
    })};

// Ghana's plate 5 is the names sprite's fifth frame, which is sheet frame 46 + 5 - 1 = 50.
const SelectFigure& selectFigure(FighterId playable) {
    static const std::map<FighterId, SelectFigure> FIGURES{
        {FighterId::NIGERIA_WEMBARA, {stanceLoop(1, 9, 1000), 1.5, {0.25 * W, 0.98 * H}, 1}},
        {FighterId::GHANA_TESONA, {stanceLoop(10, 18, 600), 1.3, {0.25 * W, 0.95 * H}, 5}},
        {FighterId::KENYA_LORUN_VARUTE, {stanceLoop(28, 36, 800), 1.7, {0.25 * W, 0.97 * H}, 2}},
        {FighterId::EGYPT_SEKHORA, {stanceLoop(19, 27, 900), 1.5, {0.25 * W, 0.97 * H}, 3}},
        {FighterId::SOUTH_AFRICA_TUVO, {stanceLoop(37, 45, 1000), 1.55, {0.25 * W, 0.97 * H}, 4}},
        {FighterId::ETHOPIA_SAFARI, {stanceLoop(52, 60, 800), 1.25, {0.28 * W, 0.97 * H}, 6}},
    };
    return FIGURES.at(playable);
}

} // namespace zorvane
