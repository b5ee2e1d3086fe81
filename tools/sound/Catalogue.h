// Every sound file of the game, and what makes it.
#pragma once

#include "tools/sound/audio/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace sound {

struct Entry {
    std::string file;
    std::function<Stereo()> record; ///< Shares nothing with the other entries, so all may run at once.
};

std::vector<Entry> catalogue();

} // namespace sound
