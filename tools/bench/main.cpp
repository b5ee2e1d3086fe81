// Measures the game while the playtest's bot plays it: first in a real window and in real time, once on each drawing
// path at each of three window sizes, then without drawing. It needs a display; `xvfb-run build/bench` will do.
//
// Each path runs in a process of its own, so that its memory and its clock are its own. A frame's cost is the
// processor time that the whole process spent on it, every thread included; its length is the time from the last
// frame's presentation to its own, which is what a player sees.
#include "code/sheets/StageSheets.h"
#include "code/shell/SaveFile.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/WindowHost.h"
#include "tests/support/GameDriver.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <span>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace playtest;
using namespace zorvane;
using platform::DrawingPath;
using platform::TICKS_PER_SECOND;
using platform::WindowHost;

/// The first is measured in full; at the others, only fights.
constexpr WindowSize WINDOW_SIZES[] = {{1136, 640}, {1920, 1080}, {2560, 1440}};
/// At the larger sizes, so that the whole benchmark keeps within a few minutes.
constexpr std::size_t FIGHTERS_AT_LARGER_SIZES = 2;
/// By then all three minions have arrived.
constexpr int SAMPLE_DELAY = 15 * TICKS_PER_SECOND;
constexpr int SAMPLE_TICKS = 2 * TICKS_PER_SECOND;
/// The longest super move takes five seconds.
constexpr int SUPER_MOVE_FRAMES = 6 * TICKS_PER_SECOND;

double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of every thread of the process.
double processorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

BotOrders invulnerable(FighterId fighter) {
    return {.fighter = fighter, .cheatCodes = {"CLAYPOT"}};
}

class ErrorsOnly final : public platform::Console {
public:
    void print(std::string_view) override {}
    void reportError(std::string_view line) override { std::cerr << line << '\n'; }
};

struct FightFigures {
    std::vector<double> fills; ///< In screens, one for each frame drawn.
    std::vector<double> costs; ///< In milliseconds of processor time, likewise.
    double realTime = 0;       ///< In milliseconds, over the same frames.
    int superMoveFrames = 0;
    int filesRead = 0;
};

/// The longest frame of a stretch in which every frame was shown, and the screen that it ended on.
struct Longest {
    double length = 0;
    std::string screen;

    void note(double frameLength, std::string_view onScreen) {
        if (frameLength > length)
            *this = {frameLength, std::string(onScreen)};
    }
};

/// One boot of the game in the window, and one whole run. Most of it is skipped through without drawing.
class Sitting {
public:
    Sitting(WindowHost& host, FighterId fighter, WindowSize size)
        : _mHost(host), _mScreenPixels(static_cast<double>(size.width) * size.height), _mGame(host.platform()),
          _mView(_mGame), _mBot(_mGame, invulnerable(fighter), 1) {
        host.platform().input().cancelAll();
    }

    /// From the first frame into the first fight, every frame shown.
    void measureMenus(double programStart) {
        while (_mView.screen() != screens::LOGO)
            show();
        std::cout << "  The logo on screen after " << milliseconds() - programStart << " ms\n";
        Longest longest;
        while (!_mView.battleOnShow())
            longest.note(show(), _mView.screen());
        std::cout << "  Longest frame from the logo into a fight, loading screen included: " << longest.length
                  << " ms, on " << longest.screen << "\n";
        _mIsFightUnmeasured = true;
    }

    /// Shows each battle's loading, a few seconds of its fight, and the fighter's super moves until enough of them has
    /// been seen.
    FightFigures measureRun(Longest& longestLoading) {
        FightFigures figures;
        while (!_mBot.result()) {
            if (_mView.battle() && (_mView.battle()->phase() == BattlePhase::Loading || _mIsFightUnmeasured))
                measureBattle(figures, longestLoading);
            else
                skip();
        }
        return figures;
    }

private:
    /// A frame in real time. Answers how long it was since the last frame was presented.
    double show() {
        _mBot.act();
        if (!_mHost.runFrame())
            throw std::runtime_error("The window was closed");
        const double now = milliseconds();
        return now - std::exchange(_mLastShown, now);
    }

    void skip() {
        _mBot.act();
        _mHost.platform().tick();
    }

    void measureBattle(FightFigures& figures, Longest& longestLoading) {
        _mIsFightUnmeasured = false;
        if (_mView.battle()->phase() == BattlePhase::Loading) {
            // The first frame after a skip only catches up.
            show();
            while (_mView.battle()->phase() == BattlePhase::Loading || _mHost.counters().picturesPending > 0)
                longestLoading.note(show(), _mView.screen());
        }
        while (!_mView.battleOnShow())
            skip();

        const int filesBefore = _mHost.counters().filesRead;
        const std::int64_t sampleStart = _mView.frame() + SAMPLE_DELAY;
        int filesAfter = filesBefore;
        for (bool wasShown = false; _mView.battleOnShow();) {
            filesAfter = _mHost.counters().filesRead;
            const bool isSample = _mView.frame() >= sampleStart && _mView.frame() < sampleStart + SAMPLE_TICKS;
            const bool isSuperMove =
                _mView.superMover() == &_mView.player() && figures.superMoveFrames < SUPER_MOVE_FRAMES;
            const bool isShown = isSample || isSuperMove;
            if (!isShown) {
                skip();
                wasShown = false;
                continue;
            }
            const double spentBefore = processorMilliseconds();
            const double length = show();
            if (wasShown) {
                figures.costs.push_back(processorMilliseconds() - spentBefore);
                figures.realTime += length;
                figures.fills.push_back(static_cast<double>(_mHost.counters().pixelsFilled) / _mScreenPixels);
                figures.superMoveFrames += isSuperMove;
            }
            wasShown = true;
        }
        figures.filesRead += filesAfter - filesBefore;
    }

    WindowHost& _mHost;
    double _mScreenPixels;
    Game _mGame;
    GameView _mView;
    Bot _mBot;
    double _mLastShown = milliseconds();
    /// The menus have been measured into the first fight, which is still to be sampled.
    bool _mIsFightUnmeasured = false;
};

void report(FighterId fighter, const FightFigures& figures) {
    std::cout << "  " << StagesOptions(homeOf(fighter)).name << ": "
              << static_cast<double>(figures.costs.size()) * 1000 / figures.realTime << " frames a second over "
              << figures.costs.size() << " frames (" << figures.superMoveFrames << " of super moves), "
              << mean(figures.costs) << " ms of processor time a frame (median " << median(figures.costs) << ", most "
              << std::ranges::max(figures.costs) << "), median fill " << median(figures.fills) << " screens (most "
              << std::ranges::max(figures.fills) << "), " << figures.filesRead << " files read in its fights\n";
}

const char* nameOf(DrawingPath path) {
    return path == DrawingPath::Software ? "software renderer" : "OpenGL";
}

void measureWindow(DrawingPath path, WindowSize size) {
    const bool isInFull = size.width == WINDOW_SIZES[0].width && size.height == WINDOW_SIZES[0].height;
    const double programStart = milliseconds();
    const platform::TemporaryFolder documents;
    ErrorsOnly console;
    WindowHost host({.title = "Zorvane benchmark",
                     .width = size.width,
                     .height = size.height,
                     .contentSize = {W, H},
                     .sideBleed = config::SIDE_BLEED,
                     .documentsFolder = documents.path(),
                     .path = path},
                    console);
    SaveGameProgress(host.platform(), support::GameDriver::fullRoster());
    std::cout << "Drawing with " << nameOf(path) << " at " << size.width << " by " << size.height << ":\n";
    Longest longestLoading;
    std::vector<double> costs;
    double frames = 0;
    double realTime = 0;
    const std::size_t fighters = isInFull ? PLAYABLE_FIGHTERS.size() : FIGHTERS_AT_LARGER_SIZES;
    for (const FighterId fighter : std::span(PLAYABLE_FIGHTERS).first(fighters)) {
        Sitting sitting(host, fighter, size);
        if (isInFull && fighter == PLAYABLE_FIGHTERS.front())
            sitting.measureMenus(programStart);
        const FightFigures figures = sitting.measureRun(longestLoading);
        report(fighter, figures);
        costs.insert(costs.end(), figures.costs.begin(), figures.costs.end());
        frames += static_cast<double>(figures.costs.size());
        realTime += figures.realTime;
    }
    if (isInFull)
        std::cout << "  Longest frame of every battle's loading screen: " << longestLoading.length << " ms\n";
    std::ranges::sort(costs);
    std::cout << "  Over all fights: " << frames * 1000 / realTime << " frames a second; processor time a frame "
              << mean(costs) << " ms (median " << median(costs) << ", from " << costs.front() << " to " << costs.back()
              << ", 9 in 10 below " << costs.at(costs.size() * 9 / 10) << ")\n";
    if (isInFull)
        std::cout << "  Peak memory: " << peakMebibytes() << " MiB\n";
}

/// In a process of its own.
bool measureWindowApart(DrawingPath path, WindowSize size) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            measureWindow(path, size);
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measureRulesAlone() {
    double elapsed = 0;
    double played = 0;
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        platform::HeadlessHost host;
        support::GameDriver driver(host, support::GameDriver::fullRoster());
        const GameView view(driver.game());
        for (Bot bot(driver.game(), invulnerable(fighter), 1); !bot.result();) {
            bot.act();
            const double start = milliseconds();
            host.tick();
            if (view.isFighting()) {
                elapsed += milliseconds() - start;
                played += platform::TICK_MS;
            }
        }
    }
    std::cout << "A fight without drawing: " << played / elapsed << " times real time\n";
}

} // namespace

/// `--software` leaves the OpenGL runs and the fights without drawing out, so that two builds of the software path can
/// be measured one after the other in one sitting; `--size WxH` measures at that size alone.
int main(int argc, char** argv) {
    std::cout << std::fixed << std::setprecision(2) << std::unitbuf;
    bool isSoftwareOnly = false;
    std::vector<WindowSize> sizes(std::begin(WINDOW_SIZES), std::end(WINDOW_SIZES));
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        const std::optional<WindowSize> size =
            option == "--size" && index + 1 < argc ? windowSizeIn(argv[++index]) : std::nullopt;
        if (option == "--software") {
            isSoftwareOnly = true;
        } else if (size) {
            sizes = {*size};
        } else {
            std::cerr << "Usage: bench [--software] [--size WIDTHxHEIGHT]\n";
            return EXIT_FAILURE;
        }
    }
    for (const WindowSize size : sizes)
        for (const DrawingPath path : {DrawingPath::Software, DrawingPath::Accelerated})
            if ((path == DrawingPath::Software || !isSoftwareOnly) && !measureWindowApart(path, size))
                return EXIT_FAILURE;
    if (isSoftwareOnly)
        return EXIT_SUCCESS;
    try {
        measureRulesAlone();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
