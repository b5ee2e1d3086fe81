// Reports each picture or sound that cannot be loaded, once however often the game asks for it.
#pragma once

#include "platform/Console.h"

#include <string>
#include <vector>

namespace platform {

/// What the player is told of a file that cannot be loaded.
std::string describeLoss(const std::string& file);

class LostAssets {
public:
    explicit LostAssets(Console& console) : _mConsole(console) {}

    void report(const std::string& file);

private:
    Console& _mConsole;
    std::vector<std::string> _mReported;
};

} // namespace platform
