// Asks a question of the graphics driver in a process of its own, so that loading the driver costs this process
// neither memory nor time, and a driver that hangs cannot hang it. The child is forked at once, answers through a
// pipe, and dies with this process however that ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class RendererProbe {
public:
    /// The longest that `answer` waits for the child, which is then ended.
    static constexpr std::chrono::milliseconds PATIENCE{2000};

    /// `ask` runs in the child, which shares nothing with this process afterwards, not even an open file. Fork before
    /// starting threads, and from the thread that lives as long as the process: the child is killed when that thread
    /// ends.
    explicit RendererProbe(const std::function<std::string()>& ask);
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    /// Waits for the child. Empty when it could not be started, failed, died or took too long, or when
    /// `isToGiveUp`, asked every few milliseconds, says that nobody wants the answer any more.
    std::string answer(const std::function<bool()>& isToGiveUp = {});

private:
    int _mPid = -1;
    int _mPipe = -1;
};

/// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(std::string_view renderer);

/// Whether the folder of devices holds any through which a graphics card is driven. Where none is, OpenGL can only
/// run on the processor, and there is nothing to ask its driver.
bool hasGraphicsDevice(const std::filesystem::path& devices = "/dev");

} // namespace platform
