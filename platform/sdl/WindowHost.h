// Runs a platform in a window, in real time, with sound.
#pragma once

#include "platform/Platform.h"
#include "platform/sdl/Counters.h"
#include "platform/sdl/DrawingPath.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct WindowHostOptions {
    std::string title;
    int width = 1136;
    int height = 640;
    Vec2 contentSize;
    double sideBleed = 0; ///< How far a wide window may look beyond each side of the content area.
    std::filesystem::path documentsFolder;
    std::uint64_t seed = 1;
    DrawingPath path = DrawingPath::ForThisMachine;
    /// How the player learns why the game had to stop. The line goes to the console's errors when this is empty.
    std::function<void(const std::string& why)> tellPlayer;
};

class WindowHost {
public:
    WindowHost(const WindowHostOptions& options, Console& console);
    ~WindowHost();

    Platform& platform();
    const Counters& counters() const;
    /// Opens the window if it is not open yet.
    DrawingPath drawingPath();

    /// Sleeps until a tick is due, runs as many as real time asks for and draws once; while the window is minimised
    /// it only waits a little. False when the window has been closed or the program told to end.
    bool runFrame();

    /// Runs `play`, which boots the game and runs its frames. A picture that the game cannot do without, found
    /// missing or damaged in any part, stops it wherever it is found: the player is told which file, and the answer is
    /// false. Nothing is saved then, so that the progress saved last stays as it was.
    bool runGame(const std::function<void()>& play);

private:
    class Loop;
    /// SDL turns SIGINT and SIGTERM into a request to end while its events run. They run from the start, so that a
    /// signal that comes while the sound device is opened or the renderer probe waits ends the game as quitting does.
    struct Events {
        Events();
        ~Events();
        Events(const Events&) = delete;
        Events& operator=(const Events&) = delete;
    };

    Events _mEvents;
    std::unique_ptr<Loop> _mLoop;
    Console& _mConsole;
    std::function<void(const std::string&)> _mTellPlayer;
};

} // namespace platform
