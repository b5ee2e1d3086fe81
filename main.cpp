/*
 * Opens the desktop window, runs the game in it frame by frame and turns the outcome into the exit
 * code.
 */
#include "code/Game.h"
#include "config.h"
#include "platform/Files.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/WindowHost.h"

#include <cstdlib>
#include <exception>
#include <random>

namespace {

constexpr const char* TITLE = "Zorvane";

/// False when the game had to stop before the player ended it.
bool playUntilClosed(platform::DesktopConsole& console) {
    // Two copies on one folder would each save over the other's progress.
    const std::filesystem::path documents = platform::userDataFolder("zorvane");
    const platform::FolderLock onlyCopy(documents);
    // Declared after the lock and therefore destroyed before it, so the folder stays locked until
    // the host is gone.
    platform::WindowHost host({.title = TITLE,
                               .contentSize = {config::CONTENT_HEIGHT, config::CONTENT_WIDTH}, // Landscape.
                               .sideBleed = config::SIDE_BLEED,
                               .documentsFolder = documents,
                               .seed = std::random_device()(),
                               .tellPlayer = [&](const std::string& why) { console.reportFatalError(why); }},
                              console);
    return host.runGame([&] {
        // The game lives inside the callback, so it is destroyed before the host whose platform it
        // was given.
        zorvane::Game game(host.platform());
        while (host.runFrame()) {
        }
        // Reached once `runFrame` answers false; an exception skips it.
        game.end();
    });
}

} // namespace

int main() {
    // Made outside the `try`, so that it is still there to report what was caught.
    platform::DesktopConsole console(TITLE);
    try {
        return playUntilClosed(console) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        console.reportFatalError(error.what());
        return EXIT_FAILURE;
    }
}
