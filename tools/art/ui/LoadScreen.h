// The battle's loading screen: its backdrop, and each country's stage picture, portrait and name plate.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addLoadScreenJobs(Jobs& jobs);

} // namespace art::ui
