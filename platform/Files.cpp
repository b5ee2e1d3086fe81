#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return lastError();
    const bool isWritten = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const std::error_code error = isWritten ? std::error_code() : lastError();
    return std::fclose(file) == 0 || error ? error : lastError();
}

} // namespace

Files::Files(fs::path documentsFolder) : _mFolder(std::move(documentsFolder)) {}

fs::path Files::path(std::string_view name) const {
    return _mFolder / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path(name), ignored));
}

std::optional<std::string> Files::read(std::string_view name, std::size_t limit) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path(name), error);
    if (error)
        return std::nullopt;
    std::string content(size < limit ? size : limit, '\0');
    std::ifstream file(path(name), std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(content.size())))
        return std::nullopt;
    return content;
}

std::error_code Files::write(std::string_view name, std::string_view content) {
    std::error_code error;
    fs::create_directories(_mFolder, error);
    if (error)
        return error;

    // The process's number keeps two running games from writing into one draft.
    const fs::path draft = path(name) += "." + std::to_string(getpid()) + ".tmp";
    error = writeToDisk(draft, content);
    if (!error)
        fs::rename(draft, path(name), error);
    if (error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}

std::error_code Files::rename(std::string_view from, std::string_view to) {
    if (exists(to))
        return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    fs::rename(path(from), path(to), error);
    return error;
}

} // namespace platform
