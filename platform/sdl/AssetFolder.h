// The game's files: those beside the executable, whatever the working directory, unless another folder is given.
#pragma once

#include "platform/sdl/Counters.h"

#include <filesystem>
#include <string>

namespace platform {

class AssetFolder {
public:
    /// Beside the executable when `folder` is empty.
    explicit AssetFolder(Counters& counters, std::filesystem::path folder = {});

    /// Empty for a file that cannot be read.
    std::string read(const std::string& file);

private:
    Counters& _mCounters;
    std::filesystem::path _mFolder;
};

} // namespace platform
