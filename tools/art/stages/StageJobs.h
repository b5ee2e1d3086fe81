// The jobs that paint the six stages' sheets.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Jobs.h"

namespace art {

/// One job for each frame of the stage's sheet.
Jobs stageJobs(zorvane::StageId stage);

void addStageJobs(Jobs& jobs);

} // namespace art
