/*
 * Words the messages for files that cannot be loaded and passes them to the console without
 * repeats.
 */
#include "platform/LostAssets.h"

#include <algorithm>

namespace platform {

std::string describeLoss(const std::string& file) {
    return "Missing or corrupt: " + file;
}

LostPicture::LostPicture(const std::string& file)
    : std::runtime_error("A picture that the game needs is missing or damaged: " + file), _mFile(file) {}

void LostAssets::report(const std::string& file) {
    if (std::ranges::find(_mReported, file) != _mReported.end())
        return;
    // Remembered by name, so a later report of the same file returns above.
    _mReported.push_back(file);
    _mConsole.reportError(describeLoss(file));
}

} // namespace platform
