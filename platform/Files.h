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

    /// The first `limit` bytes at most; nothing when it is not a regular file that can be read. A pipe or a device
    /// is never opened.
    std::optional<std::string> read(std::string_view name, std::size_t limit) const;
    /// The same, with the reason when there is nothing.
    std::optional<std::string> read(std::string_view name, std::size_t limit, std::error_code& error) const;
    /// All or nothing: the old content stays whole unless the new has reached the disk. The draft is always a new
    /// file of this process's own, never a link or a file that was there before. Where `name` is a link, the file that
    /// it leads to is written, its draft beside it, and the link stays.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view content);
    /// Fails when `to` exists. A link stays where it is, for writing through it: `to` is a copy of what it leads to.
    [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to);
    /// Removes the drafts of `name` that runs which have ended left behind, when they were ended while writing, and
    /// those beside the file that it leads to, where it is a link.
    void removeLeftDrafts(std::string_view name);

private:
    std::filesystem::path _mFolder;
};

/// Keeps a second copy of the program off a folder for as long as this object lives. It is the system's lock, so it
/// goes with the process however that ends. Throws when another process holds the folder; when it cannot be taken for
/// any other reason, the folder is simply left unlocked.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _mDescriptor = -1;
};

} // namespace platform
