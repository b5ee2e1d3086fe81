#include "platform/sdl/RendererProbe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {

RendererProbe::RendererProbe(const std::function<std::string()>& ask) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return;
    _mPid = fork();
    if (_mPid == 0) {
        close(ends[0]);
        try {
            const std::string said = ask();
            for (std::size_t written = 0; written < said.size();) {
                const ssize_t step = write(ends[1], said.data() + written, said.size() - written);
                if (step <= 0)
                    break;
                written += static_cast<std::size_t>(step);
            }
        } catch (const std::exception&) {
        }
        // Nothing of this process's own may run in the child: no destructors, no handlers at exit.
        _exit(0);
    }
    close(ends[1]);
    if (_mPid < 0)
        close(ends[0]);
    else
        _mPipe = ends[0];
}

RendererProbe::~RendererProbe() {
    answer();
}

std::string RendererProbe::answer() {
    std::string said;
    if (_mPipe >= 0) {
        std::array<char, 256> buffer{};
        for (ssize_t got = 0; (got = read(_mPipe, buffer.data(), buffer.size())) > 0;)
            said.append(buffer.data(), static_cast<std::size_t>(got));
        close(_mPipe);
        _mPipe = -1;
    }
    if (_mPid > 0) {
        int status = 0;
        waitpid(_mPid, &status, 0);
        _mPid = -1;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            said.clear();
    }
    return said;
}

bool hasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code failure;
    if (!std::filesystem::is_empty(devices / "dri", failure) && !failure)
        return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices, failure))
        if (entry.path().filename().string().starts_with("nvidia"))
            return true;
    return false;
}

bool isSoftwareRasteriser(std::string_view renderer) {
    std::string lower(renderer);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view SOFTWARE_NAMES[] = {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"};
    return std::ranges::any_of(SOFTWARE_NAMES, [&](std::string_view name) { return lower.find(name) != lower.npos; });
}

} // namespace platform
