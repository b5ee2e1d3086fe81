// Finds damage in a sound file. The decoder would play round it without a word, or end the sound early.
#pragma once

#include <string_view>

namespace platform {

/// Whether the bytes are an Ogg file that is cut short or has a page with a wrong checksum.
bool isDamagedOgg(std::string_view bytes);

} // namespace platform
