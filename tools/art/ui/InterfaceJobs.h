// The pictures of the menus, the battle's display, the loading screen and the narrator.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art {

void addInterfaceJobs(Jobs& jobs);

} // namespace art
