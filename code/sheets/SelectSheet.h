// The sheet of the fighter-select screen: a stance loop and a name plate for each playable fighter.
#pragma once

#include "code/sheets/World.h"
#include "platform/Geometry.h"
#include "platform/SheetLayout.h"

namespace zorvane {

extern const platform::SheetLayout SelectFighterStanceSheetOptions;

/// The sheet frames that make up the names sprite.
inline constexpr int FIRST_NAME_PLATE_FRAME = 46;
inline constexpr int LAST_NAME_PLATE_FRAME = 51;
/// Where the names sprite has its top-left corner on the screen.
inline constexpr platform::Vec2 NAME_PLATE_CORNER{0.01 * W, 0.27 * H};

struct SelectFigure {
    platform::SpriteSequence stance;
    double scale = 1;
    platform::Vec2 position; ///< Of the stance's bottom centre.
    int namePlateFrame = 1;  ///< A frame of the names sprite, from 1; not of the sheet.
};

/// Throws `std::out_of_range` for a minion.
const SelectFigure& selectFigure(FighterId playable);

} // namespace zorvane
