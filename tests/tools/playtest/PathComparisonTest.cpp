#include "tools/playtest/PathComparison.h"

#include "platform/headless/TemporaryFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(PathComparisonTest, RunsThatGoApartAreToldByTheFirstPictureThatDiffers) {
    const std::vector<std::string> run{"LogoScreenAppState 42 3521", "StartScreenAppState 432 efff", "pause 2997 5250"};
    EXPECT_EQ(divergenceOf(run, run), "");

    std::vector<std::string> otherState = run;
    otherState[1] = "StartScreenAppState 432 effe";
    EXPECT_THAT(divergenceOf(run, otherState),
                HasSubstr("after 1 pictures: the software renderer took StartScreenAppState at frame and state 432 "
                          "efff, but OpenGL took StartScreenAppState at frame and state 432 effe"));

    const std::vector<std::string> shorter(run.begin(), run.end() - 1);
    EXPECT_THAT(divergenceOf(shorter, run),
                HasSubstr("the software renderer took no more pictures, but OpenGL took pause"));
}

TEST(PathComparisonTest, ARunThatFailsInItsOwnProcessEndsThereAndIsReported) {
    // No folder can be made among the kernel's process files, which each run finds only once it has been forked.
    const std::filesystem::path unmakeable = "/proc/zorvane-comparison";
    const platform::TemporaryFolder folder;
    const std::filesystem::path escaped = folder.path() / "escaped";
    const pid_t test = getpid();
    std::optional<PathsReport> report;
    try {
        report = comparePaths({}, 1, {.folder = unmakeable});
    } catch (...) {
    }
    if (getpid() != test) {
        // A run that came back here would go on to run the rest of the tests, and to compare as if it were the test.
        std::ofstream(escaped) << getpid();
        _exit(EXIT_FAILURE);
    }
    EXPECT_FALSE(std::filesystem::exists(escaped)) << "A forked run went on outside its own process";
    ASSERT_TRUE(report);
    EXPECT_THAT(report->divergence, HasSubstr("The run on the software renderer failed"));
    EXPECT_THAT(report->divergence, HasSubstr("The run on OpenGL failed"));
}

} // namespace
} // namespace playtest
