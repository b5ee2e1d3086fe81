// How each stage is painted: a painter for every frame of its sheet.
//
// A painter works in the coordinates of the screen as a battle starts, so that the horizon has one height in all the
// pieces of a stage. Only in the foreground does x count from the piece's own left edge, from 0 to `STAGE_LENGTH`.
// A piece that is stored lying down is painted upright, with the origin at the middle of its foot.
#pragma once

#include "tools/art/paint/Jobs.h"

#include <map>
#include <string>

namespace art {

inline constexpr double STAGE_LENGTH = 2000;
/// The far edge of the ground that the fighters stand on.
inline constexpr double GROUND_TOP = 506;

/// The stretch of sky and middle distance that scrolling can bring into view, with some to spare.
inline constexpr double VISTA_LEFT = -260;
inline constexpr double VISTA_RIGHT = 1260;

/// By the name of the piece. Of pieces that show the same frame, only one is named.
using StagePainting = std::map<std::string, Painter>;

StagePainting nigeriaPainting();
StagePainting ghanaPainting();
StagePainting kenyaPainting();
StagePainting egyptPainting();
StagePainting southAfricaPainting();
StagePainting ethiopiaPainting();

} // namespace art
