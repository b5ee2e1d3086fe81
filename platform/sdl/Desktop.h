// What the program needs of the desktop outside its window.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The folder of that name among the user's data. It is not made here.
std::filesystem::path userDataFolder(const std::string& name);

/// On the error stream, and in a message box too when nobody seems to be reading that.
void showFatalError(const std::string& title, const std::string& text);

} // namespace platform
