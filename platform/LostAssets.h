// Reports each picture or sound that cannot be loaded, once however often the game asks for it.
#pragma once

#include "platform/Console.h"

#include <string>
#include <vector>

namespace platform {

class LostAssets {
public:
    explicit LostAssets(Console& console) : _mConsole(console) {}

    void report(const std::string& file);

private:
    Console& _mConsole;
    std::vector<std::string> _mReported;
};

} // namespace platform
