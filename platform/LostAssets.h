// Reports each picture or sound that cannot be loaded, once however often the game asks for it.
#pragma once

#include "platform/Console.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// What the player is told of a file that cannot be loaded.
std::string describeLoss(const std::string& file);

/// Raised for a picture that the game cannot do without, whether its file is missing or damaged in any part: its
/// header as it is read, or its pixels as they are decoded. The game cannot go on, and the player is told which file.
class LostPicture : public std::runtime_error {
public:
    explicit LostPicture(const std::string& file);
    const std::string& file() const { return _mFile; }

private:
    std::string _mFile;
};

class LostAssets {
public:
    explicit LostAssets(Console& console) : _mConsole(console) {}

    void report(const std::string& file);

private:
    Console& _mConsole;
    std::vector<std::string> _mReported;
};

} // namespace platform
