// The words that head a screen: the game's and the maker's logos, the menus' headers and "Game Over".
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art::ui {

void addTitleJobs(Jobs& jobs);

} // namespace art::ui
