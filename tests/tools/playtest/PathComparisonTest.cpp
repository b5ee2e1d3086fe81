#include "tools/playtest/PathComparison.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace playtest
