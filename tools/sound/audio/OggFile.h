// Ogg Vorbis files: stereo, at SAMPLE_RATE. Both functions throw when they fail.
#pragma once

#include "tools/sound/audio/Signal.h"

#include <filesystem>

namespace sound {

/// The same audio always gives the same bytes.
void writeOgg(const std::filesystem::path& path, const Stereo& audio);

Stereo readOgg(const std::filesystem::path& path);

} // namespace sound
