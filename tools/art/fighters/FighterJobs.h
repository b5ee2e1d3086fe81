// The fighters' own frames on their sheets, and the select sheet. The super moves' effects are painted elsewhere.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Jobs.h"

namespace art {

void addFighterJobs(Jobs& jobs);

namespace fighters {

Jobs jobsOf(zorvane::FighterId id);

} // namespace fighters
} // namespace art
