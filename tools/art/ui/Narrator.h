// Qel, the old storyteller, in his six expressions.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addNarratorJobs(Jobs& jobs);

} // namespace art::ui
