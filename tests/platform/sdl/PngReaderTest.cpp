/*
 * Builds PNGs in memory, some sound and some damaged, and checks at which stage each kind of
 * damage is noticed. isIntactPng is expected to turn down only what the header gives away, while
 * decode reads the rows to the end and reduces the outcome to one word. The helpers compute each
 * chunk's checksum from its final bytes, so a refusal has to come from the header fields or the
 * compressed stream.
 */
#include "platform/sdl/PngReader.h"
#include "tests/platform/sdl/PngFiles.h"

#include <gtest/gtest.h>
#include <zlib.h>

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
        // Each row overwrites the one before, so this looks at the last pixel of the last row; the
        // picture must be at least one pixel in each direction.
        return row.back() == Rgba{255, 255, 255, 255} ? "white" : "decoded";
    } catch (const CorruptPng&) {
        return "refused";
    }
}

/// White rows whose last byte is black, compressed with the checksum of all-white rows.
std::string changedLastPixel(const Header& header) {
    std::string stream = stored(whiteRows(header, header.height));
    // The last four bytes are the stream's checksum, so the fifth from the end is the last pixel's
    // alpha: for 4 by 4 pixels, byte 74 of 79.
    stream.at(stream.size() - 5) = '\0';
    return stream;
}

TEST(PngReaderTest, DamageInTheHeaderIsSeenAtOnceAndAmongThePixelsAsTheyAreDecodedWithoutAWordOfTheLibrarysOwn) {
    const Header square;
    struct Case {
        const char* damage;
        std::string png;
        // What isIntactPng should answer; it stays true for damage among the pixels, which only
        // decode meets.
        bool isIntact;
    };
    const Case cases[] = {
        {"none", picture(square, stored(whiteRows(square, 4))), true},
        {"too large to be real", picture({.width = 100'000, .height = 100'000}, stored(whiteRows(square, 4))), false},
        {"an unknown colour type", picture({.colourType = 5}, stored(whiteRows(square, 4))), false},
        {"an unknown bit depth", picture({.bitDepth = 7}, stored(whiteRows(square, 4))), false},
        {"a broken stream", picture(square, "not compressed at all"), true},
        {"too few pixels", picture(square, stored(whiteRows(square, 3))), true},
        {"pixels changed under the old checksum of the pixels", picture(square, changedLastPixel(square)), true},
    };
    testing::internal::CaptureStderr();
    for (const auto& [damage, png, isIntact] : cases) {
        EXPECT_EQ(isIntactPng(png), isIntact) << damage;
        EXPECT_EQ(decode(png), damage == std::string_view("none") ? "white" : "refused") << damage;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PngReaderTest, AnyByteOfTheCompressedPixelsFlippedUnderAMendedChunkChecksumIsRefused) {
    const Header header{.width = 64, .height = 64};
    std::string pixels;
    // Column 0 is the row's filter byte, so a row takes 257 bytes. The other values stay below
    // 251, so no pixel is white and a sound picture gives "decoded".
    for (std::uint32_t row = 0; row < header.height; ++row)
        for (std::uint32_t column = 0; column <= 4 * header.width; ++column)
            pixels += column == 0 ? '\0' : static_cast<char>((row * 7 + column * 13) % 251);
    uLongf size = compressBound(pixels.size());
    std::string compressed(size, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                        reinterpret_cast<const Bytef*>(pixels.data()), pixels.size(), Z_BEST_COMPRESSION),
              Z_OK);
    // compress2 has set size to the length it used; the spare zeros beyond it would otherwise join
    // the chunk and be flipped too.
    compressed.resize(size);
    // Without this, a picture refused for some other reason would make every flip below seem
    // caught.
    ASSERT_EQ(decode(picture(header, compressed)), "decoded");

    // The stream's own two header bytes aside, which the library reads before it takes anything on trust.
    int passed = 0;
    for (std::size_t at = 2; at < compressed.size(); ++at) {
        std::string flipped = compressed;
        flipped[at] ^= 0x04;
        passed += decode(picture(header, flipped)) != "refused";
    }
    EXPECT_EQ(passed, 0) << "of " << compressed.size() - 2;
}

} // namespace
} // namespace platform
