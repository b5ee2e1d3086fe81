// The save file in the documents folder.
#pragma once

#include "code/shell/GameStatisticsStorage.h"
#include "platform/Platform.h"

namespace zorvane {

inline constexpr std::string_view SAVE_FILE_NAME = "zorvaneprogress.json";

/// False, with a word on the console, when the file could not be written; the old one is then still whole. The first
/// such word of a run is also shown to a player who does not read the console.
bool SaveGameProgress(platform::Platform& platform, const GameStatisticsStorage& statistics);

/// The saved progress, without its cheats. A file that is missing or unusable is replaced by the default; one that
/// cannot be decoded is first kept beside it, and so is a copy of one with members missing or of the wrong type, which
/// start from their defaults, before the next save writes over them; the console names those members. Throws when the
/// file can be neither read nor made, after a word on the console that says why. Drafts left by saves that were killed
/// go first.
GameStatisticsStorage GetGameProgress(platform::Platform& platform);

} // namespace zorvane
