// Shorthand for the jobs of the shared sheet.
#pragma once

#include "code/sheets/GlobalSheet.h"
#include "tools/art/paint/Jobs.h"

#include <utility>

namespace art::ui {

namespace frames = zorvane::frames;

inline void addGlobalFrame(Jobs& jobs, int frame, Painter painter) {
    jobs.push_back({&zorvane::GlobalSheetOptions, frame, std::move(painter)});
}

} // namespace art::ui
