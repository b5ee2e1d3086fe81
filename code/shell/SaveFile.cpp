/*
 * Turns the progress into JSON and back, and decides what becomes of a save file that cannot be
 * used. `encode` and `decode` share the key tables, so a member has to be known to both under the
 * same key. Loading sorts a file into one of four cases: missing, blank, unusable as a whole, or
 * readable with some members at their defaults. The first two are written afresh, the third is
 * moved aside before that, and the fourth is copied and used. Failing to open or create the file
 * ends in an exception, while a failed save is only reported.
 */
#include "code/shell/SaveFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvane {

using Json = nlohmann::json;

namespace {

/// Content of this many bytes or fewer never held any progress.
constexpr std::size_t BLANK_SIZE = 5;
/// A save is well under a kilobyte; a file above this is not even parsed.
constexpr std::size_t LARGEST_SIZE = 1 << 20;
constexpr const char* OPEN_ERROR = "GetGameProgressException: Unable to open db!";

// These strings are the file's format and do not follow the enumerators' spelling, as with
// GHANA_TESONA. Changing one makes existing saves lose that fighter, and a fighter without a row
// is neither saved nor loaded.
constexpr std::pair<FighterId, const char*> FIGHTER_KEYS[] = {
    {FighterId::NIGERIA_WEMBARA, "NIGERIA_FIGHTER_RUV_UNLOCKED"},
    {FighterId::GHANA_TESONA, "GHANA_FIGHTER_TESONI_UNLOCKED"},
    {FighterId::KENYA_LORUN_VARUTE, "KENYA_FIGHTER_LORUN_VARUTO_UNLOCKED"},
    {FighterId::EGYPT_SEKHORA, "EGYPT_FIGHTER_SEKHORAN_UNLOCKED"},
    {FighterId::SOUTH_AFRICA_TUVO, "SOUTH_AFRICA_FIGHTER_TUVO_UNLOCKED"},
    {FighterId::ETHOPIA_SAFARI, "ETHOPIA_FIGHTER_SAFARI_UNLOCKED"},
};

constexpr std::pair<Cheat, const char*> CHEAT_KEYS[] = {
    {Cheat::RAPID_HEALTH_INCREASE_UNLOCKED, "RAPID_HEALTH_INCREASE_UNLOCKED"},
    {Cheat::LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED, "LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED"},
    {Cheat::NO_EFFECT_FROM_HIT_UNLOCKED, "NO_EFFECT_FROM_HIT_UNLOCKED"},
    {Cheat::ONE_BUTTON_COMBO_UNLOCKED, "ONE_BUTTON_COMBO_UNLOCKED"},
    {Cheat::SUPER_MOVE_RAPID_FILL_UNLOCKED, "SUPER_MOVE_RAPID_FILL_UNLOCKED"},
    {Cheat::ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED, "ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED"},
    {Cheat::ENEMY_CONFUSION_SPELL_UNLOCKED, "ENEMY_CONFUSION_SPELL_UNLOCKED"},
    {Cheat::UNLOCK_SEKHORAN, "UNLOCK_SEKHORAN"},
};

Json encode(const GameStatisticsStorage& statistics) {
    // The running battle's coins go out as 0, since they are banked when it ends. The member must
    // still be there: `decodeCount` counts a missing one as unreadable, and each load would then
    // keep a copy of the file.
    Json record{{"SavedCollectedCoins", statistics.SavedCollectedCoins},
                {"CoinsCollected", 0},
                {"NumberOfTimeGameFinished", statistics.NumberOfTimeGameFinished}};
    // The starting fighter is written as unlocked even if the set lacks it.
    for (const auto& [fighter, key] : FIGHTER_KEYS)
        record["FighterSelectionStatus"][key] =
            fighter == FighterId::GHANA_TESONA || statistics.FighterSelectionStatus.contains(fighter);
    for (const auto& [cheat, key] : CHEAT_KEYS)
        record["GameCheatsUnlocked"][key] = statistics.GameCheatsUnlocked.contains(cheat);
    return record;
}

/// The members that could not be read as they are, and were taken at their defaults.
using Defaulted = std::vector<std::string>;

int decodeCount(const Json& record, const char* key, Defaulted& defaulted) {
    const auto member = record.find(key);
    if (member == record.end() || !member->is_number()) {
        defaulted.emplace_back(key);
        return 0;
    }
    // Clamped while still a double, because casting one that does not fit an int is undefined. So
    // -5 gives 0, 12.7 gives 12 and 5e12 gives MAX_COUNT; none of these counts as defaulted.
    return static_cast<int>(std::clamp<double>(member->get<double>(), 0, MAX_COUNT));
}

bool isTrue(const Json& flags, const char* key, Defaulted& defaulted) {
    const auto flag = flags.find(key);
    // Only a JSON boolean will do: 1 or "true" leaves the fighter locked and is listed as
    // unreadable.
    if (flag == flags.end() || !flag->is_boolean()) {
        defaulted.push_back(std::string("FighterSelectionStatus.") + key);
        return false;
    }
    return flag->get<bool>();
}

/// Members are only ever looked at in place: copying one recurses as deep as the file nests.
GameStatisticsStorage decode(const Json& record, Defaulted& defaulted) {
    GameStatisticsStorage statistics{.CoinsCollected = decodeCount(record, "CoinsCollected", defaulted),
                                     .SavedCollectedCoins = decodeCount(record, "SavedCollectedCoins", defaulted),
                                     .NumberOfTimeGameFinished =
                                         decodeCount(record, "NumberOfTimeGameFinished", defaulted)};
    const auto flags = record.find("FighterSelectionStatus");
    // Listed once as a whole, and not once for each fighter.
    if (flags == record.end() || !flags->is_object()) {
        defaulted.emplace_back("FighterSelectionStatus");
        return statistics;
    }
    // Flags only add to the set, which starts with GHANA_TESONA, so a false for that fighter does
    // not lock it.
    for (const auto& [fighter, key] : FIGHTER_KEYS)
        if (isTrue(*flags, key, defaulted))
            statistics.FighterSelectionStatus.insert(fighter);
    return statistics;
}

std::error_code write(platform::Files& files, const GameStatisticsStorage& statistics) {
    return files.write(SAVE_FILE_NAME, encode(statistics).dump(2) + '\n');
}

std::string describeFailedSave(const platform::Files& files, const std::error_code& error) {
    return "Unable to save the progress to " + files.path(SAVE_FILE_NAME).string() + ": " + error.message();
}

/// A name beside the save file that is not taken yet.
std::string freeDamagedName(const platform::Files& files) {
    // Takes the lowest free number from 1 up: with `.damaged-1` present the name ends in
    // `.damaged-2`.
    std::string name;
    int number = 0;
    do
        name = std::string(SAVE_FILE_NAME) + ".damaged-" + std::to_string(++number);
    while (files.exists(name));
    return name;
}

/// Moves the save file to a name that is not taken yet.
bool setAside(platform::Platform& platform) {
    platform::Files& files = platform.files();
    const std::string name = freeDamagedName(files);
    const std::error_code error = files.rename(SAVE_FILE_NAME, name);
    platform.console().reportError(error ? "The saved progress is damaged and cannot be set aside: " + error.message()
                                         : "The saved progress is damaged; it is kept as " + files.path(name).string());
    // On false the damaged file still has the save's own name, and `GetGameProgress` then writes
    // no default over it.
    return !error;
}

/// The next save would write over what could not be read: a copy of the file keeps it.
void keepCopy(platform::Platform& platform, const std::string& content, const Defaulted& defaulted) {
    platform::Files& files = platform.files();
    std::string members;
    for (const std::string& member : defaulted)
        members += (members.empty() ? "" : ", ") + member;
    // Written from the content already in memory, so the save file itself stays in place and in
    // use. A failure here is reported but does not stop the load.
    const std::string name = freeDamagedName(files);
    const std::error_code error = files.write(name, content);
    platform.console().reportError(
        "The saved progress has members that cannot be read, which start from nothing (" + members + "); " +
        (error ? "the file cannot be kept: " + error.message() : "it is kept as " + files.path(name).string()));
}

} // namespace

bool SaveGameProgress(platform::Platform& platform, const GameStatisticsStorage& statistics) {
    const std::error_code error = write(platform.files(), statistics);
    // The game goes on, and its progress is kept once a save succeeds, but the player must know that it may be lost.
    if (error)
        platform.console().warnPlayer(describeFailedSave(platform.files(), error) +
                                      ". The game goes on, but what it has not saved is lost when it ends.");
    return !error;
}

GameStatisticsStorage GetGameProgress(platform::Platform& platform) {
    platform::Files& files = platform.files();
    files.removeLeftDrafts(SAVE_FILE_NAME);
    // Writing the default at once shows before the game starts whether the progress can be saved
    // at all.
    if (!files.exists(SAVE_FILE_NAME)) {
        // The game cannot start, which the player is told.
        if (const std::error_code error = write(files, {})) {
            platform.console().reportError(describeFailedSave(files, error));
            throw std::runtime_error(OPEN_ERROR);
        }
        return {};
    }

    std::error_code error;
    // The limit is one byte above LARGEST_SIZE, so that an oversized file comes back too long and
    // fails the size check below, and is not taken for one cut to exactly the allowed size.
    const std::optional<std::string> content = files.read(SAVE_FILE_NAME, LARGEST_SIZE + 1, error);
    if (!content) {
        platform.console().reportError("Unable to read the progress from " + files.path(SAVE_FILE_NAME).string() +
                                       ": " + error.message());
        throw std::runtime_error(OPEN_ERROR);
    }
    const bool isBlank = content->size() <= BLANK_SIZE;
    if (!isBlank && content->size() <= LARGEST_SIZE) {
        // Without exceptions, a syntax error gives a discarded value, which is not an object.
        // Broken text and valid JSON of another kind, such as a list, therefore both go on to
        // `setAside`.
        const Json record = Json::parse(*content, nullptr, /*allow_exceptions=*/false);
        if (record.is_object()) {
            Defaulted defaulted;
            GameStatisticsStorage statistics = decode(record, defaulted);
            if (!defaulted.empty())
                keepCopy(platform, *content, defaulted);
            return statistics;
        }
    }
    // Reached by content that is blank, too large or not an object. Blank content, such as "{}"
    // and a line break, skips `setAside` and is overwritten. The result of the save is not needed:
    // a failure has already been reported, and the game starts from the defaults either way.
    if (isBlank || setAside(platform))
        SaveGameProgress(platform, {});
    return {};
}

} // namespace zorvane
