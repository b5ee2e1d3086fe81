// Who stands how, and which motion each of a fighter's animations shows.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

const Repertoire& repertoireOf(zorvane::FighterId id);

/// The loop in which a playable fighter waits to be chosen.
Motion showcaseOf(zorvane::FighterId playable);

} // namespace art::fighters
