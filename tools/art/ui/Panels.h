// What things stand on or are shown in: the wallet, the battle's bars, the narrator's board and the select dais.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addPanelJobs(Jobs& jobs);

} // namespace art::ui
