// A headless host with the real pictures and font, which can draw a frame without a display.
#pragma once

#include "platform/headless/HeadlessHost.h"

#include <filesystem>

namespace platform {

class OffscreenHost : public HeadlessHost {
public:
    explicit OffscreenHost(HeadlessOptions options = {}, int pixelWidth = 1136, int pixelHeight = 640);

    /// Draws the display tree as it stands and writes it as a PNG.
    void saveScreenshot(const std::filesystem::path& file);
};

} // namespace platform
