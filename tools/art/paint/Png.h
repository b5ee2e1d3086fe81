// Saves a canvas as a picture file.
#pragma once

#include "tools/art/paint/Canvas.h"

#include <filesystem>

namespace art {

/// Makes the file's folder if need be. Throws `std::runtime_error` when the file cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& file);

} // namespace art
