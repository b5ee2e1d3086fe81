// Measures the game while the playtest's bot plays it: first in a real window and in real time, then without drawing.
// It needs a display; `xvfb-run build/bench` will do.
#include "code/sheets/StageSheets.h"
#include "code/shell/SaveFile.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/WindowHost.h"
#include "tests/support/GameDriver.h"
#include "tools/playtest/Bot.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <sys/resource.h>

namespace {

using namespace playtest;
using namespace zorvane;
using platform::TICKS_PER_SECOND;
using platform::WindowHost;

constexpr int WINDOW_WIDTH = 1136;
constexpr int WINDOW_HEIGHT = 640;
constexpr double SCREEN_PIXELS = WINDOW_WIDTH * WINDOW_HEIGHT;
/// By then all three minions have arrived.
constexpr int SAMPLE_DELAY = 15 * TICKS_PER_SECOND;
constexpr int SAMPLE_TICKS = 2 * TICKS_PER_SECOND;
/// The longest super move takes five seconds.
constexpr int SUPER_MOVE_FRAMES = 6 * TICKS_PER_SECOND;

double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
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
    std::vector<double> times; ///< In milliseconds, likewise.
    int superMoveFrames = 0;
    int filesRead = 0;
};

/// One boot of the game in the window, and one whole run. Most of it is skipped through without drawing.
class Sitting {
public:
    Sitting(WindowHost& host, FighterId fighter)
        : _mHost(host), _mGame(host.platform()), _mView(_mGame), _mBot(_mGame, invulnerable(fighter), 1) {
        host.platform().input().cancelAll();
    }

    void measureMenus(double programStart) {
        while (_mView.screen() != screens::LOGO)
            show();
        std::cout << "Logo on screen after " << milliseconds() - programStart << " ms\n";

        double slowest = 0;
        while (!_mView.battle())
            slowest = std::max(slowest, show());
        std::cout << "Slowest frame of the menus, changes of screen included: " << slowest << " ms\n";
    }

    /// Shows a few seconds of every battle, and the fighter's super moves until enough of them has been seen.
    FightFigures measureRun() {
        FightFigures figures;
        while (!_mBot.result()) {
            if (_mView.battle() && _mView.battle()->phase() == BattlePhase::Hold)
                measureBattle(figures);
            else
                skip();
        }
        return figures;
    }

private:
    /// A frame in real time; answers how many milliseconds it took, the wait for its tick included.
    double show() {
        const double start = milliseconds();
        _mBot.act();
        if (!_mHost.runFrame())
            throw std::runtime_error("The window was closed");
        return milliseconds() - start;
    }

    void skip() {
        _mBot.act();
        _mHost.platform().tick();
    }

    void measureBattle(FightFigures& figures) {
        // As in the game, the pictures are decoded behind the loading screen.
        do
            show();
        while (_mHost.counters().picturesPending > 0);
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
            } else if (const double time = show(); wasShown) { // The first frame after a skip only catches up.
                figures.times.push_back(time);
                figures.fills.push_back(static_cast<double>(_mHost.counters().pixelsFilled) / SCREEN_PIXELS);
                figures.superMoveFrames += isSuperMove;
            }
            wasShown = isShown;
        }
        figures.filesRead += filesAfter - filesBefore;
    }

    WindowHost& _mHost;
    Game _mGame;
    GameView _mView;
    Bot _mBot;
};

void report(FighterId fighter, const FightFigures& figures) {
    const double seconds = std::reduce(figures.times.begin(), figures.times.end()) / 1000;
    std::cout << StagesOptions(homeOf(fighter)).name << ": " << static_cast<double>(figures.times.size()) / seconds
              << " frames a second over " << figures.times.size() << " frames (" << figures.superMoveFrames
              << " of super moves, slowest " << std::ranges::max(figures.times) << " ms), median fill "
              << median(figures.fills) << " screens (most " << std::ranges::max(figures.fills) << "), "
              << figures.filesRead << " files read in its fights\n";
}

void measureWindow(double programStart) {
    const platform::TemporaryFolder documents;
    ErrorsOnly console;
    WindowHost host({.title = "Zorvane benchmark",
                     .width = WINDOW_WIDTH,
                     .height = WINDOW_HEIGHT,
                     .contentSize = {W, H},
                     .sideBleed = config::SIDE_BLEED,
                     .documentsFolder = documents.path()},
                    console);
    SaveGameProgress(host.platform(), support::GameDriver::fullRoster());
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        Sitting sitting(host, fighter);
        if (fighter == PLAYABLE_FIGHTERS.front())
            sitting.measureMenus(programStart);
        report(fighter, sitting.measureRun());
    }
    std::cout << "Peak memory: " << peakMebibytes() << " MiB\n";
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

int main() {
    const double programStart = milliseconds();
    std::cout << std::fixed << std::setprecision(2) << std::unitbuf;
    try {
        measureWindow(programStart);
        measureRulesAlone();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
