#include "platform/LostAssets.h"

#include <algorithm>

namespace platform {

void LostAssets::report(const std::string& file) {
    if (std::ranges::find(_mReported, file) != _mReported.end())
        return;
    _mReported.push_back(file);
    _mConsole.reportError("Missing or corrupt: " + file);
}

} // namespace platform
