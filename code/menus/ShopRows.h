// Where each playable fighter stands in the select screen's grid, and the names of that fighter's elements.
#pragma once

#include "code/sheets/World.h"
#include "platform/Geometry.h"

namespace zorvane {

struct ShopRow {
    const char* headName;
    const char* stanceName;
    const char* priceName;
    platform::Vec2 headPosition;
    double priceTop;
};

/// Throws `std::out_of_range` for a minion.
const ShopRow& shopRow(FighterId playable);

} // namespace zorvane
