// The codes that can be typed on the settings screen.
#pragma once

#include "code/shell/GameStatisticsStorage.h"

#include <string>

namespace zorvane {

/// Switches on what the code stands for, in whatever case it was typed. False for an entry that is no code.
bool applyCheatCode(GameStatisticsStorage& statistics, std::string entry);

} // namespace zorvane
