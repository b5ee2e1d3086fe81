#include "platform/sdl/RendererProbe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

/// How often a child that has closed its end of the pipe is looked at until it has gone.
constexpr std::chrono::milliseconds REAPING_STEP{2};
/// For a child that has been killed to go. One that will not, stuck in its driver, is left.
constexpr std::chrono::milliseconds KILLING_GRACE{500};

/// How often the wait asks whether to give up. A signal may reach another thread, and then wakes nobody here.
constexpr std::chrono::milliseconds ASKING_STEP{10};
/// Where the system cannot say how many files a process may hold.
constexpr long USUAL_MOST_FILES = 1024;
constexpr int FIRST_AFTER_STANDARD_STREAMS = 3;

/// The files that this process has open from `FIRST_AFTER_STANDARD_STREAMS` on; where the system does not list them,
/// every number that one could have.
std::vector<int> openFiles() {
    std::vector<int> files;
    if (DIR* listing = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(listing)) {
            const int file = std::atoi(entry->d_name);
            if (file >= FIRST_AFTER_STANDARD_STREAMS && file != dirfd(listing))
                files.push_back(file);
        }
        closedir(listing);
        return files;
    }
    const long most = sysconf(_SC_OPEN_MAX);
    for (int file = FIRST_AFTER_STANDARD_STREAMS; file < (most > 0 ? most : USUAL_MOST_FILES); ++file)
        files.push_back(file);
    return files;
}

/// What a parent holds, such as the lock on its documents folder, would otherwise last as long as the child.
void closeAllFilesBut(int kept) {
    const auto keptFile = static_cast<unsigned>(kept);
    const auto first = static_cast<unsigned>(FIRST_AFTER_STANDARD_STREAMS);
    const bool isBelowClosed = keptFile <= first || close_range(first, keptFile - 1, 0) == 0;
    if (isBelowClosed && close_range(std::max(keptFile + 1, first), ~0U, 0) == 0)
        return;
    // Kernels before 5.9 have no such call, and each file is then closed by itself.
    for (const int file : openFiles())
        if (file != kept)
            close(file);
}

/// A child of a game that has been killed would hold its display and its driver for ever.
void dieWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before it was asked for.
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
}

void writeAll(int file, const std::string& said) {
    for (std::size_t written = 0; written < said.size();) {
        const ssize_t step = write(file, said.data() + written, said.size() - written);
        if (step <= 0)
            return;
        written += static_cast<std::size_t>(step);
    }
}

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

/// Until the child closes its end, which it does as it exits. False when the deadline comes first, or `isToGiveUp`
/// says so.
bool readToEnd(int pipe, Clock::time_point deadline, const std::function<bool()>& isToGiveUp, std::string& said) {
    std::array<char, 256> buffer{};
    for (;;) {
        if (isToGiveUp && isToGiveUp())
            return false;
        const Clock::time_point lookingUntil = isToGiveUp ? std::min(deadline, Clock::now() + ASKING_STEP) : deadline;
        pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, millisecondsUntil(lookingUntil));
        if (ready == 0 && Clock::now() >= deadline)
            return false;
        if (ready == 0)
            continue;
        const ssize_t got = ready < 0 ? -1 : read(pipe, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        said.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

enum class Ending { Succeeded, Failed, StillRunning };

Ending endingBy(pid_t child, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Succeeded : Ending::Failed;
        if (ended < 0 && errno != EINTR)
            return Ending::Failed;
        if (Clock::now() >= deadline)
            return Ending::StillRunning;
        std::this_thread::sleep_for(REAPING_STEP);
    }
}

} // namespace

RendererProbe::RendererProbe(const std::function<std::string()>& ask) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return;
    const pid_t parent = getpid();
    _mPid = fork();
    if (_mPid == 0) {
        dieWithParent(parent);
        closeAllFilesBut(ends[1]);
        try {
            writeAll(ends[1], ask());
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

std::string RendererProbe::answer(const std::function<bool()>& isToGiveUp) {
    if (_mPid <= 0)
        return "";
    Clock::time_point deadline = Clock::now() + PATIENCE;
    std::string said;
    const bool isWhole = readToEnd(_mPipe, deadline, isToGiveUp, said);
    close(std::exchange(_mPipe, -1));
    const pid_t child = std::exchange(_mPid, -1);
    if (!isWhole)
        deadline = std::min(deadline, Clock::now());
    const Ending ending = endingBy(child, deadline);
    if (ending == Ending::StillRunning) {
        kill(child, SIGKILL);
        endingBy(child, Clock::now() + KILLING_GRACE);
    }
    return isWhole && ending == Ending::Succeeded ? said : "";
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
