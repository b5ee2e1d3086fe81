// The pictures of Qel, the narrator. The battle's board and the story screen cut the same file in their own ways.
#pragma once

#include "platform/SheetLayout.h"

#include <vector>

namespace zorvane {

enum class NarratorMood { Loss, Story, Win };

/// The six faces of the battle's narrator board.
extern const platform::SheetLayout NarratorSheetOptions;

/// The story screen's single frame.
extern const platform::SheetLayout StoryNarratorSheetOptions;

/// The frames of `NarratorSheetOptions` that show a mood.
std::vector<int> narratorFaces(NarratorMood mood);

} // namespace zorvane
