// Everything that can be pressed: the button plate and its labels, the round menu buttons and the keys of the pad.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addControlJobs(Jobs& jobs);

} // namespace art::ui
