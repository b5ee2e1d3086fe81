// The save file in the documents folder.
#pragma once

#include "code/shell/GameStatisticsStorage.h"
#include "platform/Platform.h"

namespace zorvane {

/// False, with a word on the console, when the file could not be written; the old one is then still whole.
bool SaveGameProgress(platform::Platform& platform, const GameStatisticsStorage& statistics);

/// The saved progress, without its cheats. A file that is missing or unusable is replaced by the default.
GameStatisticsStorage GetGameProgress(platform::Platform& platform);

} // namespace zorvane
