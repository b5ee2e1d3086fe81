// A headless host with the real pictures and font, which can draw a frame without a display.
#pragma once

#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Counters.h"
#include "platform/sdl/DrawingPath.h"

#include <filesystem>

namespace platform {

class SdlGraphics;

class OffscreenHost : public HeadlessHost {
public:
    /// The game's files are read from `assets`, or from beside the executable.
    explicit OffscreenHost(HeadlessOptions options = {}, int pixelWidth = 1136, int pixelHeight = 640,
                           DrawingPath path = DrawingPath::Accelerated, const std::filesystem::path& assets = {});

    /// Draws the display tree as it stands, and returns when the last pixel is filled.
    void draw();
    /// Draws the display tree as it stands and writes it as a PNG.
    void saveScreenshot(const std::filesystem::path& file);
    /// One pixel of the frame that was drawn last.
    Color pixel(int x, int y);
    const Counters& counters();
    /// What SDL calls the renderer that draws, such as "software" or "opengl". It opens the window if need be.
    std::string rendererName();

private:
    SdlGraphics& sdlGraphics();
};

} // namespace platform
