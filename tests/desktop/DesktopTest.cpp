// Plays the real program with a real pointer and keyboard, on a screen that its window fills exactly. All that the
// test knows of it is what it shows: a twin game, drawn off screen, says where each control is and how it looks.
#include "code/shell/SaveFile.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/OffscreenHost.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>

// Last, because its macros take many plain words.
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using platform::Bounds;
using platform::Color;
using zorvane::H;
using zorvane::W;

constexpr int SCREEN_WIDTH = 1136;
constexpr int SCREEN_HEIGHT = 640;
constexpr double CONTENT_LEFT = (SCREEN_WIDTH - W) / 2;

/// The running game. It is killed if the test leaves it running.
class Program {
public:
    /// Starts from a save file with this content, when there is one.
    explicit Program(const std::string& save = "") : _mProcess(start(save)) {}
    ~Program() { end(SIGKILL); }

    bool hasSaved() const { return exists(saveFile()); }
    /// Once it has ended.
    zorvane::GameStatisticsStorage saved() const {
        platform::HeadlessHost reader({.documentsFolder = saveFile().parent_path()});
        return zorvane::GetGameProgress(reader.platform());
    }

    /// Answers the wait status.
    int end(int signal) {
        int status = -1;
        if (_mProcess > 0 && kill(_mProcess, signal) == 0)
            waitpid(std::exchange(_mProcess, -1), &status, 0);
        return status;
    }

private:
    std::filesystem::path saveFile() const { return _mData.path() / "zorvane" / zorvane::SAVE_FILE_NAME; }

    pid_t start(const std::string& save) {
        if (!save.empty()) {
            create_directories(saveFile().parent_path());
            std::ofstream(saveFile()) << save;
        }
        const pid_t process = fork();
        if (process != 0)
            return process;
        setenv("XDG_DATA_HOME", _mData.path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(GAME_PROGRAM, GAME_PROGRAM, nullptr);
        _exit(EXIT_FAILURE);
    }

    platform::TemporaryFolder _mData;
    pid_t _mProcess;
};

class Screenshot {
public:
    explicit Screenshot(::Display* display)
        : _mImage(XGetImage(display, DefaultRootWindow(display), 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, AllPlanes, ZPixmap),
                  [](XImage* image) { XDestroyImage(image); }) {}

    Color at(int x, int y) const {
        const unsigned long rgb = XGetPixel(_mImage.get(), x, y);
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }

    int count(Color color, const Bounds& area) const {
        int found = 0;
        for (int y = area.yMin; y < area.yMax; ++y)
            for (int x = area.xMin; x < area.xMax; ++x)
                found += at(x + CONTENT_LEFT, y) == color;
        return found;
    }

private:
    std::shared_ptr<XImage> _mImage;
};

class Desktop : public testing::Test {
protected:
    explicit Desktop(const std::string& save = "") : game(save) {}

    static void xdotool(const std::string& command) { ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0); }

    static bool eventually(const std::function<bool()>& holds) {
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
            if (holds())
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Waits until the window shows the control as the twin does. Answers where its middle is.
    platform::Vec2 see(const char* control) {
        twinHost.runUntil([&] { return twin.isShown(control); }, 30'000);
        twinHost.tick();
        twinHost.draw();
        const Bounds box = twin.element(control).getDisplayObject().contentBounds();
        const platform::Vec2 middle = box.center() + platform::Vec2{CONTENT_LEFT, 0};

        // Some controls let the stage show through a little, and the two games need not be on the same stage.
        constexpr double TOLERANCE = 0.18;
        const auto isSame = [&] {
            const Screenshot screen(display.get());
            for (int y = middle.y - box.height() / 4; y < middle.y + box.height() / 4; y += 3) {
                for (int x = middle.x - box.width() / 4; x < middle.x + box.width() / 4; x += 3) {
                    const Color a = screen.at(x, y);
                    const Color b = twinHost.pixel(x, y);
                    if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > TOLERANCE)
                        return false;
                }
            }
            return true;
        };
        if (!eventually(isSame))
            throw std::runtime_error(std::string("The window does not show ") + control);
        return middle;
    }

    void click(const char* control) {
        const platform::Vec2 middle = see(control);
        xdotool("mousemove " + std::to_string(int(middle.x)) + " " + std::to_string(int(middle.y)) + " click 1");
        twin.tap(control);
    }

    /// The combo counter, white over a black shadow, comes up only when the player has landed a hit.
    bool showsComboCounter() {
        constexpr Bounds COUNTER{0.15 * W - 70, 0.25 * H - 30, 0.15 * W + 130, 0.25 * H + 60};
        constexpr int LETTER_PIXELS = 100;
        const Screenshot screen(display.get());
        return screen.count(platform::WHITE, COUNTER) > LETTER_PIXELS &&
               screen.count(platform::BLACK, COUNTER) > LETTER_PIXELS;
    }

    /// From the start screen until the fight has begun.
    void goIntoAFight() {
        click("StartScreenPlayBtnUI");
        click("SkipCreditButtonUI");
        click("ProceedToFightScreenBtnUI");
        click("SkipNarrativeUIButton");
        see("BattleStatePauseBtn");
    }

    Program game;
    std::shared_ptr<::Display> display{XOpenDisplay(nullptr), [](::Display* open) { open&& XCloseDisplay(open); }};
    /// Drawn the way that the program chooses for this machine.
    platform::OffscreenHost twinHost{{}, SCREEN_WIDTH, SCREEN_HEIGHT, platform::DrawingPath::ForThisMachine};
    support::GameDriver twin{twinHost};
};

TEST_F(Desktop, MouseAndKeysPlayFromTheLogoIntoAFightAndOutAgain) {
    ASSERT_TRUE(display);
    goIntoAFight();
    ASSERT_FALSE(showsComboCounter());

    // The first minion comes from the left.
    xdotool("search --name Zorvane windowfocus --sync");
    xdotool("keydown Left sleep 0.2 keyup Left");
    EXPECT_TRUE(eventually([&] {
        xdotool("key x");
        return showsComboCounter();
    }));

    click("BattleStatePauseBtn");
    click("QuitGameBtnUI");
    see("StartScreenPlayBtnUI");
    EXPECT_TRUE(game.hasSaved());
    EXPECT_EQ(game.end(SIGTERM), 0);
}

/// A player who has picked up coins in the fight, and ends the program with the signal of the parameter.
class DesktopWithCoinsInHand : public Desktop, public testing::WithParamInterface<int> {
protected:
    DesktopWithCoinsInHand() : Desktop(R"({"SavedCollectedCoins": 100, "CoinsCollected": 500})") {}
};

TEST_P(DesktopWithCoinsInHand, EndingTheProgramDuringAFightBanksItsCoins) {
    ASSERT_TRUE(display);
    goIntoAFight();
    EXPECT_EQ(game.end(GetParam()), 0);
    EXPECT_EQ(game.saved().SavedCollectedCoins, 600);
}

// A request to end, and the terminal that started it closed.
INSTANTIATE_TEST_SUITE_P(BySignal, DesktopWithCoinsInHand, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             return signal.param == SIGTERM ? "Term" : "HangUp";
                         });

} // namespace
