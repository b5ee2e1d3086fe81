#include "platform/Files.h"
#include "platform/headless/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class FilesTest : public testing::Test {
protected:
    TemporaryFolder root;
    Files files{root.path() / "new" / "folder"};
};

TEST_F(FilesTest, WritingMakesTheFolderAndReplacesTheContent) {
    EXPECT_EQ(files.read("save", 100), std::nullopt);
    EXPECT_FALSE(files.write("save", "a longer first version"));
    EXPECT_FALSE(files.write("save", "second"));
    EXPECT_EQ(files.read("save", 100), "second");
    EXPECT_EQ(files.read("save", 3), "sec");
}

TEST_F(FilesTest, FailureIsReportedAndLeavesEverythingAsItWas) {
    std::filesystem::create_directories(files.path("folder"));
    EXPECT_TRUE(files.write("folder", "text"));
    EXPECT_EQ(files.read("folder", 100), std::nullopt);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.path(""))), 1);

    ASSERT_FALSE(files.write("a", "one"));
    ASSERT_FALSE(files.write("b", "two"));
    EXPECT_TRUE(Files(files.path("a")).write("inside a file", "text"));
    EXPECT_TRUE(files.rename("a", "b"));
    EXPECT_EQ(files.read("b", 100), "two");
    EXPECT_FALSE(files.rename("a", "c"));
    EXPECT_EQ(files.read("c", 100), "one");
}

} // namespace
} // namespace platform
