/*
 * Checks on a real temporary folder that saves are replaced whole or not at all, and that one
 * process at a time holds the folder. A write goes to a draft named after the file and the
 * process, which then takes the place of the file. The tests plant drafts, links and folders in
 * its way and look at the disk directly. Writing and renaming answer an error code, so false means
 * success.
 */
#include "platform/Files.h"
#include "platform/headless/TemporaryFolder.h"
#include "tests/support/ExpectError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class FilesTest : public testing::Test {
protected:
    std::string draftOf(const std::string& name, pid_t writer) const {
        return name + "." + std::to_string(writer) + ".tmp";
    }
    // Reads without going through Files, so that a check does not depend on the code under test. A
    // file that cannot be opened gives an empty string.
    std::string slurp(const fs::path& file) const {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(files.path("")))
            found.push_back(entry.path().filename());
        return found;
    }

    // The nested folder does not exist yet; the first write has to make both levels.
    TemporaryFolder root;
    Files files{root.path() / "new" / "folder"};
};

TEST_F(FilesTest, WritingMakesTheFolderAndReplacesTheContent) {
    EXPECT_EQ(files.read("save", 100), std::nullopt);
    EXPECT_FALSE(files.write("save", "a longer first version"));
    // Shorter than the first version, so a leftover tail would show.
    EXPECT_FALSE(files.write("save", "second"));
    EXPECT_EQ(files.read("save", 100), "second");
    // The limit cuts the content short; it does not make the read fail.
    EXPECT_EQ(files.read("save", 3), "sec");
}

TEST_F(FilesTest, FailureIsReportedAndLeavesEverythingAsItWas) {
    std::filesystem::create_directories(files.path("folder"));
    EXPECT_TRUE(files.write("folder", "text"));
    EXPECT_EQ(files.read("folder", 100), std::nullopt);
    // The folder that blocked the write is the one entry left, so the failed write took its draft
    // away.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.path(""))), 1);

    ASSERT_FALSE(files.write("a", "one"));
    ASSERT_FALSE(files.write("b", "two"));
    EXPECT_TRUE(Files(files.path("a")).write("inside a file", "text"));
    // Renaming refuses a name that is taken, although a plain POSIX rename would replace the file.
    EXPECT_TRUE(files.rename("a", "b"));
    EXPECT_EQ(files.read("b", 100), "two");
    EXPECT_FALSE(files.rename("a", "c"));
    EXPECT_EQ(files.read("c", 100), "one");
}

TEST_F(FilesTest, DraftIsNeverWrittenThroughALinkNorIntoAFileThatIsThere) {
    const fs::path victim = root.path() / "victim";
    const fs::path unmade = root.path() / "unmade";
    // The write below runs in this process, so this is exactly the draft name it will want to use.
    const std::string draft = draftOf("save", getpid());
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link", [&] { fs::create_symlink(victim, files.path(draft)); }},
        {"a link to nothing", [&] { fs::create_symlink(unmade, files.path(draft)); }},
        {"a second name of a file", [&] { fs::create_hard_link(victim, files.path(draft)); }},
    };
    for (const auto& [plant, make] : plants) {
        ASSERT_FALSE(files.write("save", "old progress"));
        std::ofstream(victim) << "precious";
        make();
        EXPECT_TRUE(files.write("save", "new progress")) << plant;
        EXPECT_EQ(slurp(victim), "precious") << plant;
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(fs::exists(unmade)) << plant;
        EXPECT_FALSE(fs::is_symlink(files.path("save"))) << plant;
        EXPECT_EQ(files.read("save", 100), "old progress") << plant;
        // The planted draft outlives the refused write, and would also block the first write of
        // the next round.
        fs::remove(files.path(draft));
    }
}

TEST_F(FilesTest, AFileKeptElsewhereThroughLinksIsWrittenWhereItIsAndTheLinksStay) {
    const fs::path elsewhere = root.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(files.path(""));
    std::ofstream(elsewhere / "kept") << "old progress";
    // A relative target is resolved from the folder of the link, so save leads through middle to
    // the kept file.
    fs::create_symlink("middle", files.path("save"));
    fs::create_symlink(elsewhere / "kept", files.path("middle"));
    const auto namesIn = [](const fs::path& folder) {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    };

    // Drafts lie beside the real file and carry its name, so the clean-up must follow the links
    // too. The number is above any that Linux gives to a process, so its writer counts as ended.
    std::ofstream(elsewhere / draftOf("kept", 999'999'999)) << "left by a save that was killed";
    files.removeLeftDrafts("save");
    EXPECT_FALSE(files.write("save", "new progress"));
    EXPECT_TRUE(fs::is_symlink(files.path("save")));
    EXPECT_EQ(slurp(elsewhere / "kept"), "new progress");
    EXPECT_THAT(namesIn(elsewhere), ElementsAre("kept"));

    // Set aside, it is copied, and the links still lead to it.
    EXPECT_FALSE(files.rename("save", "save.damaged-1"));
    EXPECT_TRUE(fs::is_symlink(files.path("save")));
    EXPECT_FALSE(fs::is_symlink(files.path("save.damaged-1")));
    EXPECT_EQ(files.read("save.damaged-1", 100), "new progress");
    EXPECT_THAT(names(), testing::UnorderedElementsAre("save", "middle", "save.damaged-1"));

    // A link that cannot be written through fails as any file that cannot be written, and stays.
    fs::create_symlink("save", files.path("loop"));
    const std::pair<fs::path, std::errc> unwritable[] = {
        {root.path() / "unmade" / "kept", std::errc::no_such_file_or_directory},
        {"loop", std::errc::too_many_symbolic_link_levels}};
    for (const auto& [target, reason] : unwritable) {
        fs::remove(files.path("middle"));
        fs::create_symlink(target, files.path("middle"));
        EXPECT_EQ(files.write("save", "lost progress"), reason) << target;
        EXPECT_TRUE(fs::is_symlink(files.path("save")));
    }
    EXPECT_EQ(slurp(elsewhere / "kept"), "new progress");
}

TEST_F(FilesTest, DraftsOfRunsThatEndedAreRemovedAndNothingElse) {
    const pid_t ended = fork();
    // The child leaves at once with _exit, so it runs neither the rest of the test nor the
    // parent's exit handlers.
    if (ended == 0)
        _exit(0);
    // Until it is waited for, an ended child keeps its process number and would still seem to run.
    waitpid(ended, nullptr, 0);
    // The parent process is alive for certain and is not this one, so its draft must be kept.
    const pid_t running = getppid();

    fs::create_directories(files.path(""));
    // Besides a running writer and another file's draft, these are near misses: no number, an
    // empty one, a letter, a sign, and a number too large for a process.
    const std::vector<std::string> kept{"save",
                                        "save.damaged-1",
                                        draftOf("save", running),
                                        draftOf("other", ended),
                                        "save.tmp",
                                        "save..tmp",
                                        "save.12x.tmp",
                                        "save.-5.tmp",
                                        "save.99999999999999999999.tmp"};
    for (const std::string& name : kept)
        std::ofstream(files.path(name)) << name;
    // A draft with the number of this very process cannot belong to another running one, so it
    // goes as well.
    std::ofstream(files.path(draftOf("save", getpid()))) << "left by the run that had this number before";
    // The link itself is to be removed, and the file it leads to left alone.
    fs::create_symlink(root.path() / "elsewhere", files.path(draftOf("save", ended)));
    std::ofstream(root.path() / "elsewhere") << "not in the folder";

    files.removeLeftDrafts("save");
    EXPECT_THAT(names(), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(files.read("save", 100), "save");
    EXPECT_EQ(slurp(root.path() / "elsewhere"), "not in the folder");
}

TEST_F(FilesTest, OneProcessAtATimeHoldsTheFolderAndAKilledOneLetsGo) {
    const fs::path folder = root.path() / "new" / "folder";
    {
        const FolderLock first(folder);
        EXPECT_THAT(support::errorOf([&] { const FolderLock second(folder); }),
                    testing::AllOf(testing::HasSubstr("already running"), testing::HasSubstr(folder.string())));
    }
    const auto holdAndDie = [&] {
        const FolderLock held(folder);
        // No destructor runs after SIGKILL, so the lock must be one that the system drops with the
        // process. EXPECT_EXIT does this in a child, which spares the test program.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(holdAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(support::errorOf([&] { const FolderLock again(folder); }), "(nothing was raised)");
    std::ofstream(root.path() / "plain") << "not a folder";
    // A folder that cannot be made, here because a plain file is in its path, does not raise: the
    // lock is for keeping out a second run, not for checking the disk.
    EXPECT_EQ(support::errorOf([&] { const FolderLock unusable(root.path() / "plain" / "documents"); }),
              "(nothing was raised)");
}

} // namespace
} // namespace platform
