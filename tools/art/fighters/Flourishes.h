// What shows a figure's speed and force: the trail of a blow, streaks, a whirl, dust, a warning glint and an aura.
#pragma once

#include "tools/art/fighters/Performance.h"
#include "tools/art/paint/Canvas.h"

namespace art::fighters {

/// These two paint in the skeleton's measures.
void paintFlourishesBehind(Canvas& canvas, const Moment& moment, Colour accent);
void paintFlourishesInFront(Canvas& canvas, const Moment& moment, Colour accent);

/// A light round whatever is painted on `figure`, pixel for pixel.
void paintAura(Canvas& canvas, const Canvas& figure, Colour accent, double strength);

} // namespace art::fighters
