// What the program needs of the desktop outside its window.
#pragma once

#include "platform/Console.h"

#include <filesystem>
#include <string>

namespace platform {

/// The folder of that name among the user's data. It is not made here.
std::filesystem::path userDataFolder(const std::string& name);

/// Writes to the standard streams.
class DesktopConsole final : public Console {
public:
    void print(std::string_view line) override;
    void reportError(std::string_view line) override;

    /// When nobody seems to be reading the error stream, a message box shows the line and the errors that led to it.
    void reportFatalError(const std::string& title, std::string_view line);

private:
    std::string _mErrors;
};

} // namespace platform
