// Pictures for the artist's eye: every animation of a fighter in a row of its own, as the game scales, anchors and
// mirrors it, with the frames' edges and the hit boxes laid over.
#pragma once

#include <filesystem>

namespace art::fighters {

/// Writes one picture for each fighter, named after its key in the key-frame table.
void writeContactSheets(const std::filesystem::path& folder);

} // namespace art::fighters
