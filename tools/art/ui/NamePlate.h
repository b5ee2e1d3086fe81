// A fighter's name and country on a sweep of paint, and the colour that goes with the fighter wherever one is needed.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Canvas.h"

namespace art::ui {

Colour colourOf(zorvane::FighterId playable);

/// The name of the fighter's country on a small plaque, 30 high and centred on the origin.
void paintCountryTag(Canvas& canvas, zorvane::FighterId playable);

/// How much of its canvas a name plate may take.
struct PlateRoom {
    double reach = 1;       ///< A share of the width, from the left.
    bool flushLeft = false; ///< Otherwise the plate is centred in its reach.
};

/// At the top of the canvas, as large as fits up to a width of 240.
void paintNamePlate(Canvas& canvas, zorvane::FighterId playable, const PlateRoom& room = {});
/// The faces of the name's letters on a plate painted into a canvas of `size`, in its pixels.
Shape namePlateLettering(zorvane::FighterId playable, Vec2 size, const PlateRoom& room = {});

/// The room of the plate beside the fighter's stance on the select screen.
PlateRoom selectPlateRoom(zorvane::FighterId playable);

} // namespace art::ui
