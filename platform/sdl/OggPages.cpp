#include "platform/sdl/OggPages.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {

namespace {

constexpr std::string_view SIGNATURE = "OggS";

/// A page is a header with these fields, a byte for the length of each of its segments, and the segments.
constexpr std::size_t FLAGS_FIELD = 5;
constexpr std::size_t CHECKSUM_FIELD = 22;
constexpr std::size_t SEGMENT_COUNT_FIELD = 26;
constexpr std::size_t HEADER_SIZE = 27;
constexpr int LAST_PAGE_FLAG = 4;

constexpr std::uint32_t POLYNOMIAL = 0x04C11DB7;
constexpr auto REMAINDERS = [] {
    std::array<std::uint32_t, 256> remainders{};
    for (std::uint32_t byte = 0; byte < remainders.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder << 1) ^ (remainder >> 31 ? POLYNOMIAL : 0);
        remainders[byte] = remainder;
    }
    return remainders;
}();

/// Empty unless the bytes begin with a whole page.
std::string_view firstPage(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE) || bytes.size() < HEADER_SIZE)
        return {};
    const unsigned char segmentCount = bytes[SEGMENT_COUNT_FIELD];
    std::size_t size = HEADER_SIZE + segmentCount;
    for (const unsigned char length : bytes.substr(HEADER_SIZE, segmentCount))
        size += length;
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view();
}

/// The checksum is stored lowest byte first, and covers the page with zeros in its own place.
bool hasRightChecksum(std::string page) {
    std::uint32_t stored = 0;
    for (std::size_t index = 0; index < sizeof stored; ++index) {
        stored |= std::uint32_t{static_cast<unsigned char>(page[CHECKSUM_FIELD + index])} << 8 * index;
        page[CHECKSUM_FIELD + index] = 0;
    }
    std::uint32_t checksum = 0;
    for (const unsigned char byte : page)
        checksum = (checksum << 8) ^ REMAINDERS[(checksum >> 24) ^ byte];
    return checksum == stored;
}

} // namespace

bool isDamagedOgg(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE))
        return false;
    for (std::string_view page; !(page = firstPage(bytes)).empty(); bytes.remove_prefix(page.size())) {
        if (!hasRightChecksum(std::string(page)))
            return true;
        if (page[FLAGS_FIELD] & LAST_PAGE_FLAG)
            return false;
    }
    return true;
}

} // namespace platform
