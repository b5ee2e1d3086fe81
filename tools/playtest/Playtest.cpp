/*
 * Steps a game tick by tick, with a bot or a monkey acting before each tick and the watchdog
 * inspecting after it. Both kinds of trial go through `step`, whose frame count also dates a
 * breach. Exceptions from the loop end it and become the report's breach, so callers read failures
 * from the report. A run has one host and one game, while the monkey's report is carried through a
 * series of them.
 */
#include "tools/playtest/Playtest.h"

#include "code/battle/RunOrder.h"
#include "code/sheets/StageSheets.h"
#include "tests/support/GameDriver.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Photographer.h"

#include <algorithm>
#include <charconv>

namespace playtest {

using platform::HeadlessHost;
using platform::TICKS_PER_SECOND;
using support::GameDriver;

namespace {

/// The bot's slowest battles, late in a run where the director sends the most minions, take some twenty minutes, and
/// a run that keeps losing is five stages and every continue. One that goes on longer than that cannot end.
constexpr std::int64_t LONGEST_BATTLE = 30 * 60 * TICKS_PER_SECOND;
constexpr std::int64_t LONGEST_RUN = (zorvane::STAGES_IN_A_RUN + Bot::MAX_CONTINUES) * LONGEST_BATTLE;
constexpr std::int64_t FRAMES_PER_BOOT = 100'000;
/// Enough to buy some of the fighters, but not all.
constexpr int MONKEY_COINS = 130'000;

// The frame is counted before the tick, so a breach in the tick bears that frame's number. Errors
// are read before the records are cleared, and the first one ends the trial before the watchdog
// looks.
void step(HeadlessHost& host, Watchdog& watchdog, Trial& trial) {
    ++trial.frames;
    host.tick();
    if (!host.reportedErrors().empty())
        throw Breach(host.reportedErrors().front());
    host.clearRecords();
    watchdog.inspect();
}

// Needs the game still alive, as it describes it; the callers catch inside the scope that owns the
// driver.
void noteBreach(Trial& trial, std::uint64_t seed, const std::exception& error, GameView game) {
    trial.breach = "seed " + std::to_string(seed) + ", frame " + std::to_string(trial.frames) + ": " + error.what() +
                   "\n" + game.describe();
}

RunReport playRunOn(HeadlessHost& host, const BotOrders& orders, std::uint64_t seed,
                    const std::function<void(GameView, std::uint64_t state)>& afterFrame) {
    zorvane::GameStatisticsStorage save = GameDriver::fullRoster();
    // Replaces the full roster with a save that has the fighter's price in coins and defaults for
    // the rest. It must be settled before the driver takes it.
    if (orders.buysFighter)
        save = {.SavedCollectedCoins = zorvane::FighterUnlockPriceList(orders.fighter)};
    GameDriver driver(host, save);
    const GameView view(driver.game());
    Bot bot(driver.game(), orders, seed);
    Watchdog watchdog(view, !afterFrame);
    RunReport report;
    try {
        while (!bot.result()) {
            // Equality is enough, as `step` adds one frame at a time. A result on the very last
            // frame still counts, because the loop tests it first.
            if (report.frames == LONGEST_RUN)
                throw Breach("The run does not end");
            bot.act();
            step(host, watchdog, report);
            // Overwritten on every frame that the player is down, so the last fall stands; it
            // stays empty if there was none.
            if (const zorvane::Battle* battle = view.battleOnShow(); battle && view.player().isKnockedOut())
                report.lastFoe =
                    StagesOptions(battle->stage()).name + (battle->hasBossEntered() ? "-boss" : "-minions");
            // After the inspection, so the hash passed on takes in this frame.
            if (afterFrame)
                afterFrame(view, watchdog.hash());
        }
    } catch (const std::exception& error) {
        noteBreach(report, seed, error, view);
    }
    // Reached after a breach too, so a failed run still tells how far it got.
    report.hash = watchdog.hash();
    report.result = bot.result();
    report.stagesWon = bot.stagesWon();
    report.continues = bot.continues();
    report.coins = view.context().statistics.SavedCollectedCoins;
    report.footprints = watchdog.footprints();
    return report;
}

void monkeyAround(std::int64_t untilFrame, std::uint64_t seed, MonkeyReport& report) {
    // The first boot has the seed itself, as no frames have passed; later ones differ in the upper
    // half. The whole series can thus be repeated from the one seed, which is the one that a
    // breach names.
    const std::uint64_t bootSeed = seed ^ (static_cast<std::uint64_t>(report.frames) << 32);
    HeadlessHost host({.seed = bootSeed});
    GameDriver driver(host, zorvane::GameStatisticsStorage{.SavedCollectedCoins = MONKEY_COINS});
    const GameView view(driver.game());
    Monkey monkey(driver.game(), bootSeed);
    Watchdog watchdog(view, true);
    try {
        // `untilFrame` is a total over all boots, not the length of this one.
        while (report.frames < untilFrame) {
            monkey.act();
            step(host, watchdog, report);
            if (const zorvane::Battle* battle = view.battleOnShow()) {
                ++report.framesInBattle;
                report.furthestStage = std::max(report.furthestStage, battle->stageProgress());
            }
        }
    } catch (const std::exception& error) {
        noteBreach(report, seed, error, view);
    }
    // Folds this boot's hash into those of the boots before it.
    report.hash ^= watchdog.hash();
}

} // namespace

RunReport playRun(const BotOrders& orders, std::uint64_t seed, const std::optional<Camera>& camera) {
    if (!camera) {
        HeadlessHost host({.seed = seed});
        return playRunOn(host, orders, seed, {});
    }
    platform::OffscreenHost host({.seed = seed}, camera->width, camera->height, camera->path);
    // Declared after the host, whose reference it keeps, so that it is destroyed first.
    Photographer photographer(host, camera->folder);
    return playRunOn(host, orders, seed, [&](GameView game, std::uint64_t state) { photographer.watch(game, state); });
}

MonkeyReport letMonkeyLoose(std::int64_t frames, std::uint64_t seed) {
    MonkeyReport report;
    // 250,000 frames make boots of 100,000, 100,000 and 50,000. A breach stops the series, so a
    // later boot cannot overwrite it.
    while (report.frames < frames && report.breach.empty())
        monkeyAround(std::min(frames, report.frames + FRAMES_PER_BOOT), seed, report);
    return report;
}

std::optional<WindowSize> windowSizeIn(std::string_view text) {
    const auto numberIn = [](std::string_view digits) -> std::optional<int> {
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The digits must be used up to the end: "1x2x3" splits at the first x and fails on "2x3".
        // Empty text and numbers too large for an int fail by the error, and nought and negatives
        // by the last test.
        return error == std::errc() && end == digits.data() + digits.size() && number > 0 ? std::optional(number)
                                                                                          : std::nullopt;
    };
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        return std::nullopt;
    const auto width = numberIn(text.substr(0, by));
    const auto height = numberIn(text.substr(by + 1));
    return width && height ? std::optional(WindowSize{*width, *height}) : std::nullopt;
}

} // namespace playtest
