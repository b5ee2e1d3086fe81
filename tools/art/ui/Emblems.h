// The warrior's gear that adorns logos and headers. Each is painted about the origin of the current placement.
#pragma once

#include "tools/art/paint/Canvas.h"

namespace art::ui {

/// Points to the right, with the tip of its blade at the origin and a shaft about 8 thick.
void spear(Canvas& canvas, double length);

/// An upright hide shield, 120 wide and 240 high.
void shield(Canvas& canvas);

/// An upright cowrie shell, 28 wide and 40 high.
void cowrie(Canvas& canvas);

/// A gold coin of radius 16.
void coin(Canvas& canvas);

} // namespace art::ui
