// The two ways of trying the game: a bot plays a run, or a monkey hammers on the screen. Both boot the real game on
// the hand-stepped clock with a temporary save folder, under the watchdog's eye.
#pragma once

#include "platform/sdl/DrawingPath.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Watchdog.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace playtest {

struct Trial {
    std::int64_t frames = 0;
    std::uint64_t hash = 0;
    std::string breach; ///< Empty when there was none; otherwise it names the seed and the frame.
};

struct RunReport : Trial {
    std::optional<RunResult> result; ///< None for a run that did not get to its end.
    int stagesWon = 0;
    int continues = 0;
    int coins = 0;
    std::string lastFoe; ///< Whom the player last fell to: a stage's boss, or its minions.
    std::vector<Footprint> footprints;
};

struct MonkeyReport : Trial {
    std::int64_t framesInBattle = 0;
    int furthestStage = 0;
};

/// In pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// A size written as WIDTHxHEIGHT, each above nought; none where the text is not one.
std::optional<WindowSize> windowSizeIn(std::string_view text);

/// Where the pictures of a run go, and how they are drawn.
struct Camera {
    std::filesystem::path folder;
    int width = 1136; ///< In pixels.
    int height = 640;
    platform::DrawingPath path = platform::DrawingPath::ForThisMachine;
};

/// With a camera it needs the assets; without, none.
RunReport playRun(const BotOrders& orders, std::uint64_t seed, const std::optional<Camera>& camera = {});

/// Cheats last until the game is closed, so it boots the game anew every so often.
MonkeyReport letMonkeyLoose(std::int64_t frames, std::uint64_t seed);

} // namespace playtest
