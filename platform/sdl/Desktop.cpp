/*
 * Connects the game to a Unix desktop: where its data goes, and how errors reach the player. Each
 * line goes to the standard streams; a message box is added only when a display is named and the
 * error stream has no reader.
 */
#include "platform/sdl/Desktop.h"

#include <SDL_messagebox.h>

#include <cstdlib>
#include <iostream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

/// Empty unless the variable holds a whole path.
std::filesystem::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path homeFolder() {
    if (auto home = folderIn("HOME"); !home.empty())
        return home;
    // Without a usable HOME, the user database is asked, and the root folder is the last resort.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

bool isErrorStreamRead() {
    struct stat stream {};
    // A terminal or a pipe counts as a reader; an error stream sent to a file does not.
    return isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &stream) == 0 && S_ISFIFO(stream.st_mode));
}

/// Where there is a desktop to show it on, and nobody reads the error stream. Returns once the player has closed it.
void showUnlessRead(Uint32 kind, const std::string& title, const std::string& text) {
    if (isDisplayNamed() && !isErrorStreamRead())
        SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr);
}

} // namespace

bool isDisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

std::filesystem::path userDataFolder(const std::string& name) {
    // With HOME=/home/player, no XDG_DATA_HOME and the name "game", this gives
    // /home/player/.local/share/game. The folder is not created here.
    const std::filesystem::path data = folderIn("XDG_DATA_HOME");
    return (data.empty() ? homeFolder() / ".local/share" : data) / name;
}

void DesktopConsole::print(std::string_view line) {
    std::cout << line << std::endl;
}

void DesktopConsole::reportError(std::string_view line) {
    std::cerr << line << std::endl;
    // Kept so that the box for a fatal error also shows the errors that led up to it.
    _mErrors.append(line).push_back('\n');
}

void DesktopConsole::reportFatalError(std::string_view line) {
    // Comes first, as it adds the line to the text that the box shows.
    reportError(line);
    showUnlessRead(SDL_MESSAGEBOX_ERROR, _mTitle, _mErrors);
}

void DesktopConsole::showPlayer(std::string_view line) {
    showUnlessRead(SDL_MESSAGEBOX_WARNING, _mTitle, std::string(line));
}

} // namespace platform
