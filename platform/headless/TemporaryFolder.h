// A new, empty folder that goes, with all that is in it, when the object does.
#pragma once

#include <filesystem>

namespace platform {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _mPath; }

private:
    std::filesystem::path _mPath;
};

} // namespace platform
