// The six stages as data: each one's sheet, and where the pieces cut from it stand before anything has scrolled.
#pragma once

#include "code/sheets/World.h"
#include "platform/Geometry.h"
#include "platform/SheetLayout.h"

#include <string>
#include <vector>

namespace zorvane {

enum class StageLayer { Background, Midground, Foreground };

struct StagePiece {
    std::string name; ///< "sky", "clouds", "foreground" ...
    StageLayer layer = StageLayer::Background;
    int frame = 1;
    platform::Vec2 position;
    platform::Color tint = platform::WHITE;
    double scale = 1;
    platform::Vec2 anchor; ///< The top-left corner unless given.
    double rotation = 0;   ///< Degrees clockwise.
};

struct StageLayout {
    std::string name;
    std::string mapName; ///< The sheet's name in the image-sheet registry.
    platform::SheetLayout sheet;
    std::vector<StagePiece> pieces; ///< Later pieces of a layer are drawn above earlier ones.
};

const StageLayout& StagesOptions(StageId stage);

/// The foreground's left edge on screen at the two ends of a stage.
inline constexpr double FOREGROUND_AT_LEFT_END = -100;
inline constexpr double FOREGROUND_AT_RIGHT_END = 15 - W;

} // namespace zorvane
