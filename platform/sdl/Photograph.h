// A picture of the window, as the tools keep it to compare one drawing path with another: read from and written to
// PNG files here, so that what compares them needs no SDL of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// Eight bits a channel, red, green and blue, row by row from the top.
struct Photograph {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// Throws std::runtime_error where the file cannot be read as a picture.
    static Photograph read(const std::filesystem::path& png);
    /// Throws std::runtime_error where the file cannot be written.
    void write(const std::filesystem::path& png) const;
};

} // namespace platform
