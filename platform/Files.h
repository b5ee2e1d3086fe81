// The documents folder: the one place where the game writes. Names are plain file names.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

class Files {
public:
    /// The folder is made when something is first written.
    explicit Files(std::filesystem::path documentsFolder);

    std::filesystem::path path(std::string_view name) const;
    bool exists(std::string_view name) const;

    /// The first `limit` bytes at most; nothing when it is not a regular file that can be read.
    std::optional<std::string> read(std::string_view name, std::size_t limit) const;
    /// All or nothing: the old content stays whole unless the new has reached the disk.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view content);
    /// Fails when `to` exists.
    [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to);

private:
    std::filesystem::path _mFolder;
};

} // namespace platform
