// Plays the game without a window, by touches alone, and checks every frame. A breach gives status 1, and so does a
// picture that the software renderer draws otherwise than OpenGL, with --compare.
#include "tools/playtest/PathComparison.h"

#include <charconv>
#include <iostream>
#include <span>

namespace {

using namespace playtest;

constexpr const char* USAGE = "usage: playtest --fighter 1..6 --seed N [--cheat CODE]... [--idle] [--buy] [--shots DIR "
                              "| --compare DIR [--size WxH]]\n"
                              "       playtest --monkey FRAMES --seed N\n"
                              "       playtest --recompare DIR\n";
constexpr int USAGE_STATUS = 2;

struct Options {
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> fighter;
    std::optional<std::uint64_t> monkeyFrames;
    BotOrders orders;
    std::optional<Camera> camera;
    std::optional<std::filesystem::path> recompared; ///< The folder of an earlier comparison.
    bool comparesPaths = false;
    int width = Camera{}.width;
    int height = Camera{}.height;
    bool hasSize = false; ///< A size is for the pictures, so it asks for a camera.
};

// The whole text must be a number: "12" gives 12, while "12x", "-1", an empty text and a number
// too large for 64 bits give nothing.
std::optional<std::uint64_t> numberIn(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Gives nothing when the arguments make no valid run, and main then prints the usage. A seed that
// is no number is not refused where it is read: it leaves the option empty, and the check near the
// end catches that.
std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--idle")
            options.orders.isIdle = true;
        else if (name == "--buy")
            options.orders.buysFighter = true;
        else if (++i == arguments.size())
            return std::nullopt;
        else if (name == "--seed")
            options.seed = numberIn(arguments[i]);
        else if (name == "--fighter")
            options.fighter = numberIn(arguments[i]);
        else if (name == "--recompare")
            options.recompared = arguments[i];
        else if (name == "--monkey")
            options.monkeyFrames = numberIn(arguments[i]);
        else if (name == "--cheat")
            options.orders.cheatCodes.emplace_back(arguments[i]);
        else if (name == "--shots" || name == "--compare") {
            // The size is kept apart from the camera until the loop is over, because --size may
            // come before the --shots or --compare that makes the camera.
            options.camera = Camera{.folder = arguments[i]};
            options.comparesPaths = name == "--compare";
        } else if (name == "--size") {
            const std::optional<WindowSize> size = windowSizeIn(arguments[i]);
            if (!size)
                return std::nullopt;
            options.width = size->width;
            options.height = size->height;
            options.hasSize = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.hasSize && !options.camera)
        return std::nullopt;
    // Takes its name and its folder and nothing else, hence two arguments. It returns before the
    // check for a seed, which it does not need.
    if (options.recompared)
        return arguments.size() == 2 ? std::optional(options) : std::nullopt;
    if (options.camera) {
        options.orders.readsRollsThrough = true;
        options.camera->width = options.width;
        options.camera->height = options.height;
    }
    // An empty optional compares as less than any number, so a fighter that was not given fails
    // the first test, just as 0 does.
    const bool hasFighter = options.fighter >= 1u && options.fighter <= zorvane::PLAYABLE_FIGHTERS.size();
    // The two sides are equal when there is both a fighter and a monkey, or neither, so exactly
    // one of them must be asked for. A fighter out of range counts as none.
    if (!options.seed || hasFighter == options.monkeyFrames.has_value())
        return std::nullopt;
    if (hasFighter)
        options.orders.fighter = zorvane::PLAYABLE_FIGHTERS[*options.fighter - 1];
    return options;
}

// The hash comes last because std::hex stays in force on the stream: the frame count before it is
// still printed in decimal.
int conclude(const Trial& trial, const std::string& outcome) {
    if (!trial.breach.empty())
        std::cout << "breach at " << trial.breach << '\n';
    std::cout << outcome << " frames=" << trial.frames << " state=" << std::hex << trial.hash << '\n';
    return trial.breach.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A divergence is told alone and fails at once, before any mismatch or count of pictures is
// printed.
int tell(const PathsReport& report) {
    if (!report.divergence.empty()) {
        std::cout << report.divergence << '\n';
        return EXIT_FAILURE;
    }
    for (const std::string& mismatch : report.mismatches)
        std::cout << mismatch << '\n';
    std::cout << report.mismatches.size() << " of " << report.pictures
              << " pictures drawn by the software renderer differ from OpenGL's as a player would see\n";
    return report.passes() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Relies on parse having let through only options with a seed, and on comparesPaths being set only
// together with a camera; both are dereferenced unchecked.
int runBot(const Options& options) {
    if (options.comparesPaths)
        return tell(comparePaths(options.orders, *options.seed, *options.camera));
    const RunReport report = playRun(options.orders, *options.seed, options.camera);
    for (const Footprint& left : report.footprints)
        std::cout << "after a battle: objects=" << left.displayObjects << " bodies=" << left.bodies
                  << " timers=" << left.timers << " heap=" << left.heapBytes << '\n';
    std::cout << "continues=" << report.continues << " coins=" << report.coins << " last_fell_to=" << report.lastFoe
              << '\n';
    // A run without a result is reported as stalled, but that does not change the exit status,
    // which conclude takes from the breach alone.
    const std::string result = !report.result ? "stalled" : report.result == RunResult::Won ? "won" : "lost";
    return conclude(report, "result=" + result + " stages=" + std::to_string(report.stagesWon));
}

int runMonkey(const Options& options) {
    const MonkeyReport report = letMonkeyLoose(static_cast<std::int64_t>(*options.monkeyFrames), *options.seed);
    return conclude(report, "in_battle=" + std::to_string(report.framesInBattle) +
                                " furthest_stage=" + std::to_string(report.furthestStage));
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << USAGE;
        return USAGE_STATUS;
    }
    try {
        // Must be asked first: options for a recomparison may hold no seed, which both of the
        // other runs dereference.
        if (options->recompared)
            return tell(comparePictures(*options->recompared));
        return options->monkeyFrames ? runMonkey(*options) : runBot(*options);
    } catch (const std::exception& error) {
        // Whatever is thrown as a std::exception during a run ends in status 1, the same as a
        // breach, while arguments that parse refuses give 2.
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
