// Runs a platform in a window, in real time, with sound.
#pragma once

#include "platform/Platform.h"
#include "platform/sdl/Counters.h"
#include "platform/sdl/DrawingPath.h"

#include <cstdint>
#include <filesystem>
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

private:
    class Loop;
    std::unique_ptr<Loop> _mLoop;
};

} // namespace platform
