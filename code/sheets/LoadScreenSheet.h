// The sheet of the battle's loading screen: its backdrop, and a name plate, a portrait and a stage picture for each
// country.
#pragma once

#include "code/sheets/World.h"
#include "platform/SheetLayout.h"

namespace zorvane {

extern const platform::SheetLayout LoadScreenSheetOptions;

inline constexpr int LOAD_SCREEN_BACKDROP = 1;

/// One country's frames.
struct LoadScreenRow {
    int namePlate = 0;
    int portrait = 0;
    int stagePicture = 0;
};

/// Throws `std::out_of_range` for a minion.
LoadScreenRow LoadScreenFighterRows(FighterId playable);
LoadScreenRow LoadScreenFighterRows(StageId stage);

} // namespace zorvane
