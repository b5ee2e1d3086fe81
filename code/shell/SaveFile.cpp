#include "code/shell/SaveFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace zorvane {

using Json = nlohmann::json;

namespace {

/// Content of this many bytes or fewer never held any progress.
constexpr std::size_t BLANK_SIZE = 5;
/// A save is well under a kilobyte; a file above this is not even parsed.
constexpr std::size_t LARGEST_SIZE = 1 << 20;
constexpr const char* OPEN_ERROR = "GetGameProgressException: Unable to open db!";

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
    Json record{{"SavedCollectedCoins", statistics.SavedCollectedCoins},
                {"CoinsCollected", 0},
                {"NumberOfTimeGameFinished", statistics.NumberOfTimeGameFinished}};
    for (const auto& [fighter, key] : FIGHTER_KEYS)
        record["FighterSelectionStatus"][key] =
            fighter == FighterId::GHANA_TESONA || statistics.FighterSelectionStatus.contains(fighter);
    for (const auto& [cheat, key] : CHEAT_KEYS)
        record["GameCheatsUnlocked"][key] = statistics.GameCheatsUnlocked.contains(cheat);
    return record;
}

int decodeCount(const Json& record, const char* key) {
    const auto member = record.find(key);
    if (member == record.end() || !member->is_number())
        return 0;
    return static_cast<int>(std::clamp<double>(member->get<double>(), 0, MAX_COUNT));
}

bool isTrue(const Json& flags, const char* key) {
    const auto flag = flags.find(key);
    return flag != flags.end() && flag->is_boolean() && flag->get<bool>();
}

/// Members are only ever looked at in place: copying one recurses as deep as the file nests.
GameStatisticsStorage decode(const Json& record) {
    GameStatisticsStorage statistics{.CoinsCollected = decodeCount(record, "CoinsCollected"),
                                     .SavedCollectedCoins = decodeCount(record, "SavedCollectedCoins"),
                                     .NumberOfTimeGameFinished = decodeCount(record, "NumberOfTimeGameFinished")};
    if (const auto flags = record.find("FighterSelectionStatus"); flags != record.end())
        for (const auto& [fighter, key] : FIGHTER_KEYS)
            if (isTrue(*flags, key))
                statistics.FighterSelectionStatus.insert(fighter);
    return statistics;
}

/// Moves the save file to a name that is not taken yet.
bool setAside(platform::Platform& platform) {
    platform::Files& files = platform.files();
    std::string name;
    int number = 0;
    do
        name = std::string(SAVE_FILE_NAME) + ".damaged-" + std::to_string(++number);
    while (files.exists(name));

    const std::error_code error = files.rename(SAVE_FILE_NAME, name);
    platform.console().reportError(error ? "The saved progress is damaged and cannot be set aside: " + error.message()
                                         : "The saved progress is damaged; it is kept as " + files.path(name).string());
    return !error;
}

} // namespace

bool SaveGameProgress(platform::Platform& platform, const GameStatisticsStorage& statistics) {
    platform::Files& files = platform.files();
    const std::error_code error = files.write(SAVE_FILE_NAME, encode(statistics).dump(2) + '\n');
    if (error)
        platform.console().reportError("Unable to save the progress to " + files.path(SAVE_FILE_NAME).string() + ": " +
                                       error.message());
    return !error;
}

GameStatisticsStorage GetGameProgress(platform::Platform& platform) {
    platform::Files& files = platform.files();
    files.removeLeftDrafts(SAVE_FILE_NAME);
    if (!files.exists(SAVE_FILE_NAME)) {
        if (!SaveGameProgress(platform, {}))
            throw std::runtime_error(OPEN_ERROR);
        return {};
    }

    std::error_code error;
    const std::optional<std::string> content = files.read(SAVE_FILE_NAME, LARGEST_SIZE + 1, error);
    if (!content) {
        platform.console().reportError("Unable to read the progress from " + files.path(SAVE_FILE_NAME).string() +
                                       ": " + error.message());
        throw std::runtime_error(OPEN_ERROR);
    }
    const bool isBlank = content->size() <= BLANK_SIZE;
    if (!isBlank && content->size() <= LARGEST_SIZE) {
        const Json record = Json::parse(*content, nullptr, /*allow_exceptions=*/false);
        if (record.is_object())
            return decode(record);
    }
    if (isBlank || setAside(platform))
        SaveGameProgress(platform, {});
    return {};
}

} // namespace zorvane
