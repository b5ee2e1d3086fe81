// Where the game's few lines of text go.
#pragma once

#include <string_view>
#include <utility>

namespace platform {

class Console {
public:
    virtual ~Console() = default;
    /// A line for the developer.
    virtual void print(std::string_view line) = 0;
    /// Something went wrong.
    virtual void reportError(std::string_view line) = 0;

    /// Something went wrong that the player must hear of, though the game goes on. It is an error as any other, and
    /// the first such line of a run is also shown to a player who does not read the errors.
    void warnPlayer(std::string_view line) {
        reportError(line);
        if (!std::exchange(_mHasWarnedPlayer, true))
            showPlayer(line);
    }

protected:
    /// Where nobody reads the errors, puts the line in front of the player, and returns once it has been seen.
    virtual void showPlayer(std::string_view) {}

private:
    bool _mHasWarnedPlayer = false;
};

} // namespace platform
