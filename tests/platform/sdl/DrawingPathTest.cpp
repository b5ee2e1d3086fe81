/*
 * Checks how the software or the accelerated drawing path is chosen, and above all the probe that
 * asks the driver for its renderer string in a child process. Several tests use real processes: a
 * driver that hangs notes its process number in a file, the test waits for that file, and then
 * kills, signals or inspects the processes. Results are gathered and leftover children killed
 * before the assertions that may end such a test early. Settings that belong to the whole process,
 * such as hints, are put back at the end.
 */
#include "platform/Files.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/Window.h"
#include "tests/support/ExpectError.h"
#include "tests/support/RefusedCalls.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A driver that never answers, once it has written down its process in `file`.
std::function<std::string()> hangingAfterNoting(const std::filesystem::path& file) {
    return [file] {
        // The number is written to a draft that is closed at the end of this statement, and then
        // renamed in one step, so that a reader who finds the file also finds the whole number in
        // it.
        std::ofstream(file.string() + ".draft") << getpid();
        std::filesystem::rename(file.string() + ".draft", file);
        for (;;)
            pause();
        return std::string();
    };
}

// Waits up to 6000 times 10 ms, a minute, and gives 0 if no number appears. Callers must check for
// that, since kill with process 0 signals the caller's whole process group.
pid_t processNotedIn(const std::filesystem::path& file) {
    for (int tries = 0; tries < 6000 && !std::filesystem::exists(file); ++tries)
        std::this_thread::sleep_for(10ms);
    pid_t process = 0;
    std::ifstream(file) >> process;
    return process;
}

/// A game that holds a file of its own and has started a probe that hangs; the child writes down its process in
/// `noted`. It then waits to be killed.
pid_t gameWithAHangingProbe(const std::filesystem::path& noted, long refusedCall = -1) {
    const pid_t game = fork();
    // The forked copy must never return from here, or it would carry on with the tests as a second
    // runner.
    if (game == 0) {
        // Refused before the probe starts, so that the probe's child is under the refusal as well.
        if (refusedCall >= 0 && !support::refuse(refusedCall, ENOSYS))
            _exit(EXIT_FAILURE);
        // One more open file, which the probe's child must not keep.
        std::ofstream held(noted.string() + ".held");
        const RendererProbe probe(hangingAfterNoting(noted));
        for (;;)
            pause();
    }
    return game;
}

TEST(DrawingPathTest, RasterisersThatRunOnTheProcessorAreKnownByTheirRendererStrings) {
    // The mark cannot be the word LLVM alone, since a graphics card's string below contains it
    // too.
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const auto& [renderer, isSoftware] : cases)
        EXPECT_EQ(isSoftwareRasteriser(renderer), isSoftware) << renderer;
}

TEST(DrawingPathTest, GraphicsCardsAreKnownByTheirDevices) {
    const TemporaryFolder devices;
    EXPECT_FALSE(hasGraphicsDevice(devices.path()));
    std::filesystem::create_directory(devices.path() / "dri");
    std::ofstream(devices.path() / "null");
    // Neither an empty dri folder nor some other device counts as a graphics card.
    EXPECT_FALSE(hasGraphicsDevice(devices.path()));
    std::ofstream(devices.path() / "nvidia0");
    EXPECT_TRUE(hasGraphicsDevice(devices.path()));
    std::filesystem::remove(devices.path() / "nvidia0");
    std::ofstream(devices.path() / "dri/renderD128");
    EXPECT_TRUE(hasGraphicsDevice(devices.path()));
}

TEST(DrawingPathTest, ProbeAnswersFromAProcessOfItsOwnAndSaysNothingWhenThatDies) {
    int changedHere = 0;
    RendererProbe told([&] {
        changedHere = 1;
        return std::string("llvmpipe");
    });
    EXPECT_EQ(told.answer(), "llvmpipe");
    // The driver ran in a forked child and changed only the child's copy of the variable.
    EXPECT_EQ(changedHere, 0);

    RendererProbe died([] {
        std::raise(SIGKILL);
        return std::string("never said");
    });
    EXPECT_EQ(died.answer(), "");
}

TEST(DrawingPathTest, AProbeThatNeverAnswersIsEndedWithinItsPatienceAndTheSoftwarePathIsTaken) {
    const TemporaryFolder folder;
    RendererProbe probe(hangingAfterNoting(folder.path() / "probe"));
    // Waits until the child is in the driver, so that the time measured below is that of the
    // choice alone.
    const pid_t child = processNotedIn(folder.path() / "probe");
    ASSERT_GT(child, 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Window::choose({.path = DrawingPath::ForThisMachine}, &probe), DrawingPath::Software);
    EXPECT_LT(std::chrono::steady_clock::now() - start, RendererProbe::PATIENCE + 10s);
    // Not even waiting to be reaped.
    EXPECT_EQ(kill(child, 0), -1);
    // Signal 0 only asks whether the process exists, and a dead one that has not been reaped still
    // does. Hence this error shows that the child was both ended and reaped.
    EXPECT_EQ(errno, ESRCH);
}

TEST(DrawingPathTest, AProbesChildHoldsNoLockOfItsParentsSoAKilledGameCanBeStartedAgain) {
    const TemporaryFolder folder;
    const std::filesystem::path documents = folder.path() / "documents";
    const pid_t game = fork();
    if (game == 0) {
        // Taken before the probe forks, so the child starts with a copy of whatever files the lock
        // holds open. A lock tied to an open file would last as long as that copy.
        const FolderLock onlyCopy(documents);
        const RendererProbe probe(hangingAfterNoting(folder.path() / "probe"));
        for (;;)
            pause();
    }
    ASSERT_GT(game, 0);
    const pid_t child = processNotedIn(folder.path() / "probe");
    kill(game, SIGKILL);
    // Waits until the game is really gone, so that its own hold on the folder cannot be mistaken
    // for the child's.
    waitpid(game, nullptr, 0);

    const std::string error = support::errorOf([&] { const FolderLock again(documents); });
    // Comes before the assertion, which would leave the test with the child still hanging.
    if (child > 0)
        kill(child, SIGKILL);
    ASSERT_GT(child, 0);
    EXPECT_EQ(error, "(nothing was raised)");
}

TEST(DrawingPathTest, AProbesChildDiesWithAGameThatIsKilled) {
    // The orphan comes to this process, which reaps it as it dies.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const TemporaryFolder folder;
    const pid_t game = gameWithAHangingProbe(folder.path() / "probe");
    const pid_t child = processNotedIn(folder.path() / "probe");
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_GT(child, 0);

    int status = 0;
    // Waits up to 5 seconds; waitpid gives 0 while the child still runs.
    for (int tries = 0; tries < 500 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(10ms);
    // If the time ran out, the status is still 0, which does not read as death by a signal.
    const bool isReaped = WIFSIGNALED(status);
    if (!isReaped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_TRUE(isReaped);
}

TEST(DrawingPathTest, WhereFilesCannotBeClosedAtOnceTheProbesChildClosesThemOneByOne) {
    const TemporaryFolder folder;
    const pid_t game = gameWithAHangingProbe(folder.path() / "probe", SYS_close_range);
    const pid_t child = processNotedIn(folder.path() / "probe");
    ASSERT_GT(child, 0);
    // Counted from this process, so the descriptor that lists the folder is not among the child's.
    // The game's held file would make a fifth.
    const auto open =
        std::ranges::distance(std::filesystem::directory_iterator("/proc/" + std::to_string(child) + "/fd"),
                              std::filesystem::directory_iterator());
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    kill(child, SIGKILL);
    // Its standard streams, and its end of the pipe.
    EXPECT_EQ(open, 4);
}

TEST(DrawingPathTest, ATerminationSignalDuringTheProbesWaitEndsTheWaitAtOnceAndStaysForTheLoop) {
    // Lets SDL install its signal handlers, so that SIGTERM becomes a quit event and does not end
    // the test program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const TemporaryFolder folder;
    RendererProbe probe(hangingAfterNoting(folder.path() / "probe"));
    const pid_t child = processNotedIn(folder.path() / "probe");
    ASSERT_GT(child, 0);
    // Sent to the process, so that any of its threads may be the one that takes it.
    std::jthread player([] {
        // Gives the choice below time to begin its wait, so that the signal arrives during it.
        std::this_thread::sleep_for(100ms);
        kill(getpid(), SIGTERM);
    });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Window::choose({.path = DrawingPath::ForThisMachine}, &probe), DrawingPath::Software);
    // Far less than the probe's full patience, so it was the signal that ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, RendererProbe::PATIENCE / 2);
    EXPECT_EQ(kill(child, 0), -1);
    EXPECT_TRUE(SDL_QuitRequested());
    // Takes the quit event out of the queue, so that later tests do not meet it.
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

/// A local display that hangs up on every client as it connects, as a display server does while it starts afresh once
/// its last client has gone. It counts them.
class HangingUpDisplay {
public:
    HangingUpDisplay() : _mSocket(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Local clients look for display N under this name, outside the file system.
        for (_mNumber = FIRST_NUMBER; _mNumber < FIRST_NUMBER + NUMBERS && !bindTo(_mNumber); ++_mNumber) {
        }
        listen(_mSocket, SOMAXCONN);
        // Started once the socket is listening, since the thread uses it at once.
        _mServer = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd waiting{.fd = _mSocket, .events = POLLIN, .revents = 0};
                // Looks up every 10 ms, so that a stop request is noticed even when no client
                // comes; accept alone would block.
                if (poll(&waiting, 1, 10) <= 0)
                    continue;
                if (const int client = accept(_mSocket, nullptr, nullptr); client >= 0) {
                    // Counted before hanging up, so that a client that has seen the connection
                    // close is already in the count.
                    ++_mConnections;
                    hearOut(client);
                    close(client);
                }
            }
        });
    }
    ~HangingUpDisplay() {
        // The thread must have ended before the socket is closed, or it could poll a descriptor
        // that is no longer its own.
        _mServer.request_stop();
        _mServer.join();
        close(_mSocket);
    }
    HangingUpDisplay(const HangingUpDisplay&) = delete;
    HangingUpDisplay& operator=(const HangingUpDisplay&) = delete;

    std::string name() const { return ":" + std::to_string(_mNumber); }
    int connections() const { return _mConnections; }

private:
    static constexpr int FIRST_NUMBER = 900;
    static constexpr int NUMBERS = 100;

    /// Takes what the client says first, as a server does before it hangs up, so that the client is not writing to a
    /// connection that has already gone.
    static void hearOut(int client) {
        pollfd waiting{.fd = client, .events = POLLIN, .revents = 0};
        std::array<char, 256> said{};
        if (poll(&waiting, 1, 1000) > 0) {
            const ssize_t heard = read(client, said.data(), said.size());
            static_cast<void>(heard);
        }
    }

    bool bindTo(int number) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::copy(name.begin(), name.end(), address.sun_path + 1);
        // The first byte of the path stays zero, which puts the name outside the file system. The
        // length must be exact, as trailing zeros would belong to the name: for display 900 it is
        // the path's offset, 1 for the zero byte and 19 for the name.
        return bind(_mSocket, reinterpret_cast<const sockaddr*>(&address),
                    static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) == 0;
    }

    int _mSocket;
    int _mNumber = FIRST_NUMBER;
    std::atomic<int> _mConnections = 0;
    std::jthread _mServer;
};

TEST(DrawingPathTest, ADisplayThatHangsUpAsItStartsAfreshIsAskedAgainBeforeTheGameSaysThereIsNone) {
    const HangingUpDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    // Leaves the local display made above as the one to try.
    unsetenv("WAYLAND_DISPLAY");
    const WindowOptions options{.width = 64, .height = 64, .path = DrawingPath::Software};
    EXPECT_ERROR(Window window(options), "Unable to open a window: there is no display");
    // More than one connection means that the window asked again after the first hang-up.
    EXPECT_GT(display.connections(), 1);
}

TEST(DrawingPathTest, ThePlayersSettingThenTheDriversAnswerChooseThePath) {
    const WindowOptions open{.path = DrawingPath::ForThisMachine};
    const std::pair<const char*, DrawingPath> answers[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", DrawingPath::Software},
                                                           {"Mesa Intel(R) Xe Graphics", DrawingPath::Accelerated},
                                                           {"", DrawingPath::Software}};
    for (const auto& [renderer, path] : answers) {
        RendererProbe probe([said = std::string(renderer)] { return said; });
        EXPECT_EQ(Window::choose(open, &probe), path) << renderer;
    }

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // A driver named by the hint settles the path, so no probe is started and the choice below
    // does without one.
    EXPECT_EQ(Window::startChoosing(open), nullptr);
    EXPECT_EQ(Window::choose(open, nullptr), DrawingPath::Software);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_EQ(Window::choose(open, nullptr), DrawingPath::Accelerated);
    // A path fixed in the options outweighs the hint, which still names opengl here.
    EXPECT_EQ(Window::choose({.path = DrawingPath::Software}, nullptr), DrawingPath::Software);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

} // namespace
} // namespace platform
