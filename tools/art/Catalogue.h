// Everything that the art tool paints. Each area of the art has a function that adds its jobs, called from here.
#pragma once

#include "tools/art/paint/Jobs.h"

namespace art {

Jobs catalogue();

} // namespace art
