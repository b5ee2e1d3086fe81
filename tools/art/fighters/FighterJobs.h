// The fighters' own frames on their sheets, and the select sheet. The super moves' effects are painted elsewhere.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "tools/art/fighters/Performance.h"
#include "tools/art/paint/Jobs.h"

namespace art {

void addFighterJobs(Jobs& jobs);

namespace fighters {

/// A frame of a fighter's sheets and the moment that it shows. A frame that several animations show is painted for the
/// first of them.
struct FrameMoment {
    const zorvane::FighterAnimation* animation;
    int frame;
    Moment moment;
};

std::vector<FrameMoment> frameMomentsOf(zorvane::FighterId id);
/// Only the frames that the named animations show, each still posed as it is painted.
std::vector<FrameMoment> frameMomentsOf(zorvane::FighterId id, const std::vector<std::string>& animations);

Jobs jobsOf(zorvane::FighterId id);

} // namespace fighters
} // namespace art
