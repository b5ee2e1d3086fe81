// The files beside the executable, whatever the working directory.
#pragma once

#include "platform/sdl/Counters.h"

#include <filesystem>
#include <string>

namespace platform {

class AssetFolder {
public:
    explicit AssetFolder(Counters& counters);

    /// Empty for a file that cannot be read.
    std::string read(const std::string& file);

private:
    Counters& _mCounters;
    std::filesystem::path _mFolder;
};

} // namespace platform
