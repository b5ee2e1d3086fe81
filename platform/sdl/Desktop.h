// What the program needs of the desktop outside its window.
#pragma once

#include "platform/Console.h"

#include <filesystem>
#include <string>

namespace platform {

/// The folder of that name among the user's data. It is not made here.
std::filesystem::path userDataFolder(const std::string& name);

/// Whether the environment names a display to show windows on.
bool isDisplayNamed();

/// Writes to the standard streams. When nobody seems to be reading the error stream, message boxes titled with the
/// program's name show the player what must be told.
class DesktopConsole final : public Console {
public:
    explicit DesktopConsole(std::string title) : _mTitle(std::move(title)) {}

    void print(std::string_view line) override;
    void reportError(std::string_view line) override;

    /// Also shows the line, with the errors that led to it.
    void reportFatalError(std::string_view line);

protected:
    void showPlayer(std::string_view line) override;

private:
    std::string _mTitle;
    std::string _mErrors;
};

} // namespace platform
