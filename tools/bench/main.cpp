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
#include <sys/resource.h>

namespace {

using namespace playtest;
using namespace zorvane;
using platform::TICKS_PER_SECOND;
using platform::WindowHost;

constexpr int WINDOW_WIDTH = 1136;
constexpr int WINDOW_HEIGHT = 640;
constexpr int WARM_UP_FRAMES = 20;
/// Real time for each fighter, from just before a super move: the longest takes five seconds.
constexpr int MEASURED_TICKS = 14 * TICKS_PER_SECOND;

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

/// One boot of the game in the window.
class Sitting {
public:
    Sitting(WindowHost& host, FighterId fighter)
        : _mHost(host), _mGame(host.platform()), _mView(_mGame), _mBot(_mGame, invulnerable(fighter), 1) {}

    const GameView& view() const { return _mView; }

    /// A frame in real time; answers how many milliseconds it took, the wait for its tick included.
    double show() {
        const double start = milliseconds();
        _mBot.act();
        if (!_mHost.runFrame())
            throw std::runtime_error("The window was closed");
        return milliseconds() - start;
    }

    void skipUntil(const std::function<bool()>& done) {
        while (!done()) {
            _mBot.act();
            _mHost.platform().tick();
        }
    }

private:
    WindowHost& _mHost;
    Game _mGame;
    GameView _mView;
    Bot _mBot;
};

void measureMenus(WindowHost& host, double programStart) {
    Sitting sitting(host, FighterId::GHANA_TESONA);
    while (sitting.view().screen() != screens::LOGO)
        sitting.show();
    std::cout << "Logo on screen after " << milliseconds() - programStart << " ms\n";

    double slowest = 0;
    while (!sitting.view().battle())
        slowest = std::max(slowest, sitting.show());
    std::cout << "Slowest frame of the menus, changes of screen included: " << slowest << " ms\n";
}

void measureFight(WindowHost& host, FighterId fighter, std::vector<double>& allFills) {
    Sitting sitting(host, fighter);
    const GameView& view = sitting.view();
    sitting.skipUntil([&] { return view.battle() && view.battle()->phase() == BattlePhase::Hold; });
    while (!view.battleOnShow())
        sitting.show();
    const int filesBefore = host.counters().filesRead;
    const int picturesPending = host.counters().picturesPending;
    const StageId stage = view.battle()->stage();

    sitting.skipUntil([&] {
        const vandrel::FighterActor& player = view.player();
        return player.getDexterityLevel() + player.DexteritySpeed >= player.getMaxDexterityLevel();
    });
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
        sitting.show();

    std::vector<double> fills;
    int superMoveFrames = 0;
    double slowest = 0;
    const double start = milliseconds();
    for (const std::int64_t end = view.frame() + MEASURED_TICKS; view.frame() < end && view.battleOnShow();) {
        slowest = std::max(slowest, sitting.show());
        fills.push_back(static_cast<double>(host.counters().pixelsFilled) / (WINDOW_WIDTH * WINDOW_HEIGHT));
        superMoveFrames += view.superMover() != nullptr;
    }
    const double framesPerSecond = static_cast<double>(fills.size()) * 1000 / (milliseconds() - start);

    std::cout << StagesOptions(homeOf(fighter)).name << " in " << StagesOptions(stage).name << ": " << framesPerSecond
              << " frames a second (" << superMoveFrames << " of super moves, slowest " << slowest << " ms), fill "
              << median(fills) << " screens (most " << std::ranges::max(fills) << "), "
              << host.counters().filesRead - filesBefore + picturesPending << " files read or decoded\n";
    allFills.insert(allFills.end(), fills.begin(), fills.end());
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
    measureMenus(host, programStart);

    std::vector<double> fills;
    for (const FighterId fighter : PLAYABLE_FIGHTERS)
        measureFight(host, fighter, fills);
    std::cout << "Median fill of a fight frame: " << median(fills) << " screens\n"
              << "Peak memory: " << peakMebibytes() << " MiB\n";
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
