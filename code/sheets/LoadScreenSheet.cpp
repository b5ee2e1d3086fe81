#include "code/sheets/LoadScreenSheet.h"

#include <array>

namespace zorvane {

const platform::SheetLayout LoadScreenSheetOptions{
    .file = "game_assets/loadscreen.png",
    .width = 2048,
    .height = 2048,
    .frames =
        {
            {760, 847, 1200, 800},  // 1: backdrop
            {1, 1, 622, 315},       // 2: stage picture, Nigeria
            {629, 1, 674, 287},     // 3: stage picture, Kenya
            {1310, 1, 668, 288},    // 4: stage picture, Ethiopia
            {1, 325, 686, 288},     // 5: stage picture, Ghana
            {695, 303, 668, 288},   // 6: stage picture, South Africa
            {1381, 316, 579, 288},  // 7: stage picture, Egypt
            {1, 1681, 251, 362},    // 8: portrait, Nigeria
            {256, 1722, 309, 322},  // 9: portrait, Ghana
            {575, 1677, 318, 369},  // 10: portrait, Kenya
            {903, 1694, 320, 350},  // 11: portrait, Egypt
            {1230, 1658, 259, 383}, // 12: portrait, South Africa
            {1494, 1694, 332, 349}, // 13: portrait, Ethiopia
            {1, 1094, 426, 139},    // 14: name plate, Egypt
            {431, 1093, 297, 126},  // 15: name plate, Ethiopia
            {1, 1235, 385, 219},    // 16: name plate, Ghana
            {390, 1236, 353, 201},  // 17: name plate, Nigeria
            {1, 1457, 328, 215},    // 18: name plate, South Africa
            {333, 1460, 362, 207},  // 19: name plate, Kenya
        },
};

LoadScreenRow LoadScreenFighterRows(FighterId playable) {
    constexpr std::array<LoadScreenRow, PLAYABLE_FIGHTERS.size()> ROWS{{
        {17, 8, 2},  // Nigeria
        {16, 9, 5},  // Ghana
        {19, 10, 3}, // Kenya
        {14, 11, 7}, // Egypt
        {18, 12, 6}, // South Africa
        {15, 13, 4}, // Ethiopia
    }};
    return ROWS.at(static_cast<std::size_t>(playable) - 1);
}

LoadScreenRow LoadScreenFighterRows(StageId stage) {
    return LoadScreenFighterRows(bossOf(stage));
}

} // namespace zorvane
