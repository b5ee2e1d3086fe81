// A fighter's name and country on a sweep of paint, and the colour that goes with the fighter wherever one is needed.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Canvas.h"

namespace art::ui {

Colour colourOf(zorvane::FighterId playable);

/// As large as fits, at the top of the canvas.
void paintNamePlate(Canvas& canvas, zorvane::FighterId playable);

} // namespace art::ui
