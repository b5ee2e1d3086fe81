// The playable fighters' likenesses: the loading screen's portraits, and the heads of the select screen and the battle.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addPortraitJobs(Jobs& jobs);

} // namespace art::ui
