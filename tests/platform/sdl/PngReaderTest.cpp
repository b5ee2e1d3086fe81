#include "platform/sdl/PngReader.h"
#include "tests/platform/sdl/PngFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using namespace pngs;

std::string decode(const std::string& png) {
    try {
        PngReader reader(png);
        std::vector<Rgba> row(static_cast<std::size_t>(reader.width()));
        for (int y = 0; y < reader.height(); ++y)
            reader.readRow(row.data());
        return row.back() == Rgba{255, 255, 255, 255} ? "white" : "decoded";
    } catch (const CorruptPng&) {
        return "refused";
    }
}

TEST(PngReaderTest, DamageInTheHeaderIsSeenAtOnceAndAmongThePixelsAsTheyAreDecodedWithoutAWordOfTheLibrarysOwn) {
    const Header square;
    struct Case {
        const char* damage;
        std::string png;
        bool isIntact;
    };
    const Case cases[] = {
        {"none", picture(square, stored(whiteRows(square, 4))), true},
        {"too large to be real", picture({.width = 100'000, .height = 100'000}, stored(whiteRows(square, 4))), false},
        {"an unknown colour type", picture({.colourType = 5}, stored(whiteRows(square, 4))), false},
        {"an unknown bit depth", picture({.bitDepth = 7}, stored(whiteRows(square, 4))), false},
        {"a broken stream", picture(square, "not compressed at all"), true},
        {"too few pixels", picture(square, stored(whiteRows(square, 3))), true},
    };
    testing::internal::CaptureStderr();
    for (const auto& [damage, png, isIntact] : cases) {
        EXPECT_EQ(isIntactPng(png), isIntact) << damage;
        EXPECT_EQ(decode(png), damage == std::string_view("none") ? "white" : "refused") << damage;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace platform
