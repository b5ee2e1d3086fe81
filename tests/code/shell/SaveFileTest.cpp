/*
 * Saves and loads the progress file on a headless host, and checks both the statistics that come
 * back and the JSON left on disk. Loading can write too: a missing, blank or damaged file is
 * replaced by the default save, and damaged text is kept under a numbered name. The failure tests
 * get the operating system to refuse a write or a read, by a file size limit or by putting
 * something other than a readable file at the save's path. Error reports pile up in the host until
 * they are cleared, so loops that count them clear them each round.
 */
#include "code/shell/SaveFile.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/ExpectError.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests compare against this as parsed JSON, so spacing and member order do not matter, but a
// missing or additional member does.
const Json DEFAULT_SAVE = Json::parse(R"({
    "SavedCollectedCoins": 0, "CoinsCollected": 0, "NumberOfTimeGameFinished": 0,
    "FighterSelectionStatus": {
        "NIGERIA_FIGHTER_RUV_UNLOCKED": false, "GHANA_FIGHTER_TESONI_UNLOCKED": true,
        "KENYA_FIGHTER_LORUN_VARUTO_UNLOCKED": false, "EGYPT_FIGHTER_SEKHORAN_UNLOCKED": false,
        "SOUTH_AFRICA_FIGHTER_TUVO_UNLOCKED": false, "ETHOPIA_FIGHTER_SAFARI_UNLOCKED": false},
    "GameCheatsUnlocked": {
        "RAPID_HEALTH_INCREASE_UNLOCKED": false, "LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED": false,
        "NO_EFFECT_FROM_HIT_UNLOCKED": false, "ONE_BUTTON_COMBO_UNLOCKED": false,
        "SUPER_MOVE_RAPID_FILL_UNLOCKED": false, "ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED": false,
        "ENEMY_CONFUSION_SPELL_UNLOCKED": false, "UNLOCK_SEKHORAN": false}})");

/// While it lives, a write beyond the first few bytes of a file raises a signal for `handler`, and fails.
class FullDisk {
public:
    // The handler is installed before the limit is lowered, since SIGXFSZ ends the process by
    // default.
    explicit FullDisk(void (*handler)(int)) : _mOldHandler(std::signal(SIGXFSZ, handler)) {
        getrlimit(RLIMIT_FSIZE, &_mOldLimit);
        // Only the soft limit drops to 40 bytes, which is less than a save needs. The hard limit
        // stays, because an ordinary process could not raise it again and the destructor could not
        // undo the change.
        const rlimit limit{40, _mOldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so the old handler returns only when the small limit is gone.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_mOldLimit);
        std::signal(SIGXFSZ, _mOldHandler);
    }

private:
    void (*_mOldHandler)(int);
    rlimit _mOldLimit{};
};

class SaveFileTest : public testing::Test {
protected:
    // A file that cannot be read gives text that is not JSON, so parsing it throws and no
    // comparison passes by accident. The size bound is well above the 3,000,000 characters of the
    // largest text compared here.
    std::string content(const std::string& suffix = "") {
        return files.read("zorvaneprogress.json" + suffix, 10'000'000).value_or("(no file)");
    }
    bool save(const GameStatisticsStorage& statistics) { return SaveGameProgress(host.platform(), statistics); }
    GameStatisticsStorage load() { return GetGameProgress(host.platform()); }
    // The result of the write is false on success. The load that follows may replace the text just
    // written, so a test that needs it later must keep its own copy.
    GameStatisticsStorage loadFrom(const std::string& text) {
        EXPECT_FALSE(files.write(SAVE_FILE_NAME, text));
        return load();
    }

    platform::HeadlessHost host;
    platform::Files& files = host.platform().files();
};

TEST_F(SaveFileTest, MissingOrBlankFileQuietlyBecomesTheDefault) {
    EXPECT_THAT(load().FighterSelectionStatus, ElementsAre(FighterId::GHANA_TESONA));
    EXPECT_EQ(Json::parse(content()), DEFAULT_SAVE);
    // A bare number is valid JSON but counts as blank here, without a report, while the list in
    // the test of damaged files is set aside and reported.
    for (const char* blank : {"", "{}", "12345"}) {
        loadFrom(blank);
        EXPECT_EQ(Json::parse(content()), DEFAULT_SAVE) << blank;
    }
    EXPECT_THAT(host.reportedErrors(), testing::IsEmpty());
}

TEST_F(SaveFileTest, ProgressComesBackWithoutItsCheatsAndUnbankedCoins) {
    ASSERT_TRUE(save({.CoinsCollected = 70,
                      .SavedCollectedCoins = 1234,
                      .NumberOfTimeGameFinished = 2,
                      .FighterSelectionStatus = {FighterId::KENYA_LORUN_VARUTE},
                      .GameCheatsUnlocked = {Cheat::NO_EFFECT_FROM_HIT_UNLOCKED}}));
    // CoinsCollected stays 0 although 70 was passed, so coins not yet banked never reach the file.
    // GHANA stays true although the saved set lacks it.
    Json expected = DEFAULT_SAVE;
    expected["SavedCollectedCoins"] = 1234;
    expected["NumberOfTimeGameFinished"] = 2;
    expected["FighterSelectionStatus"]["KENYA_FIGHTER_LORUN_VARUTO_UNLOCKED"] = true;
    // The cheat is written to the file, so its absence after loading comes from the reading side.
    expected["GameCheatsUnlocked"]["NO_EFFECT_FROM_HIT_UNLOCKED"] = true;
    EXPECT_EQ(Json::parse(content()), expected);

    const GameStatisticsStorage loaded = load();
    EXPECT_EQ(loaded.SavedCollectedCoins, 1234);
    EXPECT_EQ(loaded.NumberOfTimeGameFinished, 2);
    EXPECT_THAT(loaded.FighterSelectionStatus, ElementsAre(FighterId::GHANA_TESONA, FighterId::KENYA_LORUN_VARUTE));
    EXPECT_TRUE(loaded.GameCheatsUnlocked.empty());
}

TEST_F(SaveFileTest, CountsAreBroughtIntoRangeAndCannotOverflow) {
    // Fractions are cut off, so 12.9 gives 12; values outside the range go to the nearer end, and
    // anything that is not a number gives 0. The long number is the largest unsigned 64-bit value,
    // which would turn into -1 if it were converted to a signed one.
    const std::pair<std::string, int> cases[] = {
        {"-5", 0},     {"12.9", 12}, {"1e300", MAX_COUNT}, {"18446744073709551615", MAX_COUNT},
        {"\"77\"", 0}, {"null", 0},  {"true", 0},          {"[3]", 0},
    };
    for (const auto& [value, coins] : cases)
        EXPECT_EQ(loadFrom("{\"SavedCollectedCoins\": " + value + "}").SavedCollectedCoins, coins) << value;

    // Starting one below the top, a plain int addition of the largest int would overflow before it
    // could be compared with MAX_COUNT.
    int wallet = MAX_COUNT - 1;
    addToCount(wallet, std::numeric_limits<int>::max());
    EXPECT_EQ(wallet, MAX_COUNT);
}

TEST_F(SaveFileTest, OnlyTrueUnlocksAFighterAndGhanaIsNeverLocked) {
    // Neither 1 nor the string "true" counts as true, and a list or a bare value in place of the
    // object unlocks nothing. GHANA stays open even when its own flag says false.
    const char* const lockedFlags[] = {
        R"({"GHANA_FIGHTER_TESONI_UNLOCKED": false})",
        R"({"NIGERIA_FIGHTER_RUV_UNLOCKED": 1, "EGYPT_FIGHTER_SEKHORAN_UNLOCKED": "true"})",
        R"(["NIGERIA_FIGHTER_RUV_UNLOCKED"])",
        "true",
    };
    // The copy into a std::string is needed because two C strings cannot be joined with +.
    for (const std::string flags : lockedFlags)
        EXPECT_THAT(loadFrom("{\"FighterSelectionStatus\": " + flags + "}").FighterSelectionStatus,
                    ElementsAre(FighterId::GHANA_TESONA))
            << flags;
}

TEST_F(SaveFileTest, DeeplyNestedMemberSpoilsNothingElse) {
    // A reader that called itself once per level could run out of stack at 400,000 levels. The
    // coins beside the nest must still arrive.
    const std::string nest = std::string(400'000, '[') + std::string(400'000, ']');
    EXPECT_EQ(loadFrom("{\"SavedCollectedCoins\": 9, \"FighterSelectionStatus\": " + nest + "}").SavedCollectedCoins,
              9);
}

TEST_F(SaveFileTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    // The third text holds a zero byte, so its length of 8 is given; without it the string would
    // end after the first byte.
    const std::vector<std::string> damaged{"{\"SavedCollectedCoins\": 500", "[1, 2, 3]",
                                           std::string("\xff\0\xfe junk", 8), std::string(3'000'000, '[')};
    for (const std::string& text : damaged) {
        // The first text breaks off after a readable 500, yet nothing is salvaged from it and the
        // coins are 0.
        EXPECT_EQ(loadFrom(text).SavedCollectedCoins, 0);
        EXPECT_EQ(Json::parse(content()), DEFAULT_SAVE);
    }
    // Names count from 1, so index 0 is found under .damaged-1. Comparing inside EXPECT_TRUE keeps
    // a mismatch from printing millions of characters.
    for (std::size_t index = 0; index < damaged.size(); ++index)
        EXPECT_TRUE(content(".damaged-" + std::to_string(index + 1)) == damaged[index]) << index;
    EXPECT_THAT(host.reportedErrors().at(0), HasSubstr("zorvaneprogress.json.damaged-1"));
}

TEST_F(SaveFileTest, SaveReadWithMembersTakenAsNothingIsKeptBesideTheOneThatReplacesIt) {
    Json unlocks = DEFAULT_SAVE["FighterSelectionStatus"];
    unlocks["NIGERIA_FIGHTER_RUV_UNLOCKED"] = 1;
    unlocks["KENYA_FIGHTER_LORUN_VARUTO_UNLOCKED"] = Json::array({true});
    Json wrongTypes = DEFAULT_SAVE;
    wrongTypes["SavedCollectedCoins"] = "50000";
    // A valid member among wrong ones, which has to be read as usual and come back as 3.
    wrongTypes["NumberOfTimeGameFinished"] = 3;
    wrongTypes["FighterSelectionStatus"] = unlocks;
    Json listedUnlocks = DEFAULT_SAVE;
    // A member that is absent is reported just like one of the wrong type.
    listedUnlocks.erase("CoinsCollected");
    listedUnlocks["FighterSelectionStatus"] = Json::array({"NIGERIA_FIGHTER_RUV_UNLOCKED"});
    const std::pair<Json, std::vector<std::string>> cases[] = {
        {wrongTypes,
         {"SavedCollectedCoins", "FighterSelectionStatus.NIGERIA_FIGHTER_RUV_UNLOCKED",
          "FighterSelectionStatus.KENYA_FIGHTER_LORUN_VARUTO_UNLOCKED"}},
        {listedUnlocks, {"CoinsCollected", "FighterSelectionStatus"}},
    };
    // Runs on across both cases, since the copy kept by the first case still holds .damaged-1 when
    // the second needs a name.
    int number = 0;
    for (const auto& [record, members] : cases) {
        const std::string text = record.dump();
        const GameStatisticsStorage loaded = loadFrom(text);
        EXPECT_EQ(loaded.NumberOfTimeGameFinished, record["NumberOfTimeGameFinished"].get<int>());
        ASSERT_TRUE(save(loaded));
        const std::string kept = ".damaged-" + std::to_string(++number);
        EXPECT_EQ(content(kept), text);
        // One report covers all the members of a file, and the save that followed added none.
        ASSERT_EQ(host.reportedErrors().size(), 1);
        EXPECT_THAT(host.reportedErrors()[0], HasSubstr(files.path(SAVE_FILE_NAME).string() + kept));
        // The comma or bracket marks the end of a name. Without it, FighterSelectionStatus would
        // also be found inside FighterSelectionStatus.NIGERIA_FIGHTER_RUV_UNLOCKED.
        for (const std::string& member : members)
            EXPECT_THAT(host.reportedErrors()[0], testing::AnyOf(HasSubstr(member + ","), HasSubstr(member + ")")))
                << member;
        // What the game saves itself reads whole.
        load();
        EXPECT_EQ(host.reportedErrors().size(), 1);
        host.clearRecords();
    }
    // Two cases keep two copies; a third would mean that a file written by the game itself had
    // been set aside.
    EXPECT_FALSE(files.exists(std::string(SAVE_FILE_NAME) + ".damaged-3"));
}

TEST_F(SaveFileTest, FailedSaveSaysSoAndLeavesTheOldProgressAndThePlayerIsToldOnce) {
    save({.SavedCollectedCoins = 100});
    const auto isSaved = [&](int coins) {
        // With the signal ignored, the write fails with "File too large" instead of ending the
        // process. The limit lasts only for this call, so the checks and the last load run without
        // it.
        const FullDisk fullDisk(SIG_IGN);
        return save({.SavedCollectedCoins = coins});
    };
    EXPECT_FALSE(isSaved(200));
    EXPECT_FALSE(isSaved(300));
    // Both failures are reported, but the player sees one line, with the folder and the reason.
    EXPECT_THAT(host.reportedErrors(), ElementsAre(HasSubstr("Unable to save"), HasSubstr("Unable to save")));
    EXPECT_THAT(host.linesShownToPlayer(),
                ElementsAre(testing::AllOf(HasSubstr(files.path("").string()), HasSubstr("File too large"))));
    EXPECT_EQ(load().SavedCollectedCoins, 100);
}

TEST_F(SaveFileTest, GameKilledWhileSavingLeavesTheOldProgress) {
    save({.SavedCollectedCoins = 100});
    const auto dieWhileSaving = [&] {
        // SIGKILL cannot be caught, so the process dies in the middle of the write and no cleanup
        // code runs.
        const FullDisk fullDisk([](int) { std::raise(SIGKILL); });
        save({.SavedCollectedCoins = 200});
    };
    // The statement runs in a child process, so neither the kill nor the size limit touches the
    // test itself. Both work on the same folder, which lets the load below see what the child
    // left.
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(load().SavedCollectedCoins, 100);
    // The killed save's draft is gone with it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.path(""))), 1);
}

TEST_F(SaveFileTest, FileThatCanBeNeitherReadNorMadeStopsTheStart) {
    std::filesystem::create_directories(files.path(SAVE_FILE_NAME));
    EXPECT_ERROR(load(), "GetGameProgressException: Unable to open db!");

    std::ofstream(files.path("plain")) << "not a folder";
    // The documents folder would lie beneath a plain file, so it cannot be created.
    platform::HeadlessHost homeless({.documentsFolder = files.path("plain") / "documents"});
    EXPECT_ERROR(GetGameProgress(homeless.platform()), "GetGameProgressException: Unable to open db!");
}

TEST_F(SaveFileTest, FileThatCannotBeReadStopsTheStartWithItsPathAndTheReason) {
    const std::filesystem::path path = files.path(SAVE_FILE_NAME);
    // Each entry pairs a way to put something unreadable at the path with the reason expected in
    // the report. Opening a pipe to read could wait forever for a writer, and /dev/zero has no
    // end, so both must be refused by their kind. A link to nothing stops the start too, whereas a
    // missing file would become the default save.
    std::vector<std::pair<std::function<void()>, std::string>> unreadable{
        {[&] { std::filesystem::create_directory(path); }, "Is a directory"},
        {[&] { mkfifo(path.c_str(), 0600); }, "Not a regular file"},
        {[&] { std::filesystem::create_symlink("/dev/zero", path); }, "Not a regular file"},
        {[&] { std::filesystem::create_symlink(files.path("gone"), path); }, "No such file or directory"},
        {[&] { std::filesystem::create_symlink(path, path); }, "Too many levels of symbolic links"},
    };
    // Nothing is kept from the system's own user.
    if (geteuid() != 0)
        unreadable.emplace_back(
            [&] {
                std::ofstream(path) << "{\"SavedCollectedCoins\": 5}";
                chmod(path.c_str(), 0);
            },
            "Permission denied");

    ASSERT_TRUE(save({}));
    for (const auto& [make, reason] : unreadable) {
        // This removes a link itself and not its target, so the next maker finds the name free.
        std::filesystem::remove(path);
        make();
        // Looks at the link rather than through it. The same kind after the load shows that the
        // failed start did not put a default save in its place.
        const std::filesystem::file_type kind = std::filesystem::symlink_status(path).type();
        EXPECT_ERROR(load(), "GetGameProgressException: Unable to open db!");
        EXPECT_THAT(host.reportedErrors(), ElementsAre(testing::AllOf(HasSubstr(path.string()), HasSubstr(reason))));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind) << reason;
        host.clearRecords();
    }
}

} // namespace
} // namespace zorvane
