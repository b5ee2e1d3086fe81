// The small things of a fight: pickups, the fighters' shadow, the hit splash, and the heal and rage animations.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addBattlePropJobs(Jobs& jobs);

} // namespace art::ui
