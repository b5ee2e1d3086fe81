#include "platform/sdl/PngReader.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 1 ? 0xEDB88320 ^ (sum >> 1) : sum >> 1;
    }
    return ~sum;
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(checksum(type + data));
}

/// Every chunk's checksum is right, whatever the chunks say.
std::string picture(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
    const std::string rgbaOf8Bits("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + rgbaOf8Bits) +
           chunk("IDAT", pixels) + chunk("IEND", "");
}

TEST(PngReaderTest, BrokenPictureIsRefusedWithoutAWordOfTheLibrarysOwn) {
    const std::string hugeHeader = picture(100'000, 100'000, "not compressed at all");
    const std::string badPixels = picture(4, 4, "not compressed at all");
    ASSERT_TRUE(isIntactPng(badPixels));

    testing::internal::CaptureStderr();
    const bool isHugeTakenUp = isIntactPng(hugeHeader);
    const auto decode = [](const std::string& png) -> std::string {
        try {
            PngReader reader(png);
            std::array<Rgba, 4> row{};
            for (int y = 0; y < reader.height(); ++y)
                reader.readRow(row.data());
            return "decoded";
        } catch (const CorruptPng&) {
            return "refused";
        }
    };
    const std::array decoded{decode(hugeHeader), decode(badPixels)};
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    EXPECT_FALSE(isHugeTakenUp);
    EXPECT_EQ(decoded, (std::array<std::string, 2>{"refused", "refused"}));
}

} // namespace
} // namespace platform
