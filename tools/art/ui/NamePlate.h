// A fighter's name and country on a sweep of paint, and the colour that goes with the fighter wherever one is needed.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Canvas.h"

namespace art::ui {

Colour colourOf(zorvane::FighterId playable);

/// The name of the fighter's country on a small plaque, 30 high and centred on the origin.
void paintCountryTag(Canvas& canvas, zorvane::FighterId playable);

/// At the top of the canvas, as large as fits up to a width of 240.
void paintNamePlate(Canvas& canvas, zorvane::FighterId playable);

} // namespace art::ui
