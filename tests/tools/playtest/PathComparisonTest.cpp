/*
 * Checks how a playthrough on the software renderer is held against one on OpenGL. Lists of
 * pictures are compared first for the point where the runs part, and the pictures themselves are
 * compared from a folder with one subfolder for each path. One test makes both runs fail, to show
 * that a forked run ends in its own process and that the parent still gets a report.
 */
#include "tools/playtest/PathComparison.h"

#include "platform/headless/TemporaryFolder.h"
#include "tools/playtest/ShotComparison.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace playtest {
namespace {

using testing::HasSubstr;

TEST(PathComparisonTest, RunsThatGoApartAreToldByTheFirstPictureThatDiffers) {
    const std::vector<std::string> run{"LogoScreenAppState 42 3521", "StartScreenAppState 432 efff", "pause 2997 5250"};
    EXPECT_EQ(divergenceOf(run, run), "");

    // Only the state differs here, efff against effe, at the same screen and frame. One entry
    // matches before it, hence "after 1 pictures".
    std::vector<std::string> otherState = run;
    otherState[1] = "StartScreenAppState 432 effe";
    EXPECT_THAT(divergenceOf(run, otherState),
                HasSubstr("after 1 pictures: the software renderer took StartScreenAppState at frame and state 432 "
                          "efff, but OpenGL took StartScreenAppState at frame and state 432 effe"));

    // A run that merely stops early has no differing entry, so the missing one must be reported as
    // the divergence.
    const std::vector<std::string> shorter(run.begin(), run.end() - 1);
    EXPECT_THAT(divergenceOf(shorter, run),
                HasSubstr("the software renderer took no more pictures, but OpenGL took pause"));
}

TEST(PathComparisonTest, ARunThatFailsInItsOwnProcessEndsThereAndIsReported) {
    // No folder can be made among the kernel's process files, which each run finds only once it has been forked.
    const std::filesystem::path unmakeable = "/proc/zorvane-comparison";
    const platform::TemporaryFolder folder;
    const std::filesystem::path escaped = folder.path() / "escaped";
    // Taken before any fork, so that a process can tell below whether it is the test or a child
    // that came back.
    const pid_t test = getpid();
    std::optional<PathsReport> report;
    // Swallowing the exception brings a child that threw to the check below as well. If the test's
    // own process threw, `report` stays empty and the later assertion fails.
    try {
        report = comparePaths({}, 1, {.folder = unmakeable});
    } catch (...) {
    }
    if (getpid() != test) {
        // A run that came back here would go on to run the rest of the tests, and to compare as if it were the test.
        std::ofstream(escaped) << getpid();
        // The temporary stream has already closed, so the marker is on disk. _exit runs no
        // destructors, so the child does not tear down its copy of `folder`; the parent learns of
        // the escape from the file, since the child's memory is not its own.
        _exit(EXIT_FAILURE);
    }
    EXPECT_FALSE(std::filesystem::exists(escaped)) << "A forked run went on outside its own process";
    ASSERT_TRUE(report);
    EXPECT_THAT(report->divergence, HasSubstr("The run on the software renderer failed"));
    EXPECT_THAT(report->divergence, HasSubstr("The run on OpenGL failed"));
}

TEST(PathComparisonTest, PicturesLeftByAnEarlierComparisonAreHeldAgainstEachOtherAgainWithoutPlaying) {
    const platform::TemporaryFolder folder;
    // Both folders exist but hold no shots.txt, which must be an error and not a comparison of
    // zero pictures that matches.
    for (const char* path : {"software", "opengl"})
        std::filesystem::create_directories(folder.path() / path);
    EXPECT_THROW(comparePictures(folder.path()), std::runtime_error) << "No list of pictures, so none to compare";

    std::ofstream(folder.path() / "software" / "shots.txt") << "StartScreenAppState 432 efff\npause 2997 5250\n";
    const Shot grey{64, 32, std::vector<std::uint8_t>(std::size_t{3} * 64 * 32, 90)};
    Shot lined = grey;
    // Starts at row 10, column 0, three bytes to a pixel, and brightens 40 pixels from 90 to 250:
    // the stroke in x 0-39, y 10-10 that the report must name.
    std::fill_n(lined.rgb.begin() + std::size_t{3} * 64 * 10, 3 * 40, std::uint8_t{250});
    // Both pairs are grey except for pause on the software side, so one picture matches, one adds
    // a stroke, and only the latter gets a difference picture.
    for (const char* picture : {"StartScreenAppState", "pause"}) {
        grey.write(folder.path() / "opengl" / (std::string(picture) + ".png"));
        (picture == std::string("pause") ? lined : grey)
            .write(folder.path() / "software" / (std::string(picture) + ".png"));
    }
    const PathsReport report = comparePictures(folder.path());
    EXPECT_EQ(report.divergence, "");
    EXPECT_EQ(report.pictures, 2);
    ASSERT_EQ(report.mismatches.size(), 1u);
    EXPECT_THAT(report.mismatches[0], HasSubstr("pause: adds a stroke of 40 pixels in x 0-39, y 10-10"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "differences" / "pause.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "differences" / "StartScreenAppState.png"));
}

} // namespace
} // namespace playtest
