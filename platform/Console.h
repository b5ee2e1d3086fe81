// Where the game's few lines of text go.
#pragma once

#include <string_view>

namespace platform {

class Console {
public:
    virtual ~Console() = default;
    /// A line for the developer.
    virtual void print(std::string_view line) = 0;
    /// Something went wrong.
    virtual void reportError(std::string_view line) = 0;
};

} // namespace platform
