// PNG files made byte by byte, whose chunks' checksums are right whatever the chunks say.
#pragma once

#include <cstdint>
#include <string>

namespace platform::pngs {

inline std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 1 ? 0xEDB88320 ^ (sum >> 1) : sum >> 1;
    }
    return ~sum;
}

inline std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(checksum(type + data));
}

/// A zlib stream that holds `data` as it is, in blocks that are not compressed.
inline std::string stored(const std::string& data) {
    constexpr std::size_t LONGEST_BLOCK = 0xFFFF;
    std::string stream("\x78\x01", 2);
    std::size_t offset = 0;
    do {
        const std::string block = data.substr(offset, LONGEST_BLOCK);
        offset += block.size();
        const auto length = static_cast<std::uint16_t>(block.size());
        const auto inverse = static_cast<std::uint16_t>(~length);
        stream += {static_cast<char>(offset >= data.size()), static_cast<char>(length), static_cast<char>(length >> 8),
                   static_cast<char>(inverse), static_cast<char>(inverse >> 8)};
        stream += block;
    } while (offset < data.size());
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : data) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return stream + bigEndian(high << 16 | low);
}

struct Header {
    std::uint32_t width = 4;
    std::uint32_t height = 4;
    char bitDepth = 8;
    char colourType = 6; ///< Red, green, blue and alpha.
};

inline std::string picture(const Header& header, const std::string& compressedPixels) {
    const std::string fields{header.bitDepth, header.colourType, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(header.width) + bigEndian(header.height) + fields) +
           chunk("IDAT", compressedPixels) + chunk("IEND", "");
}

/// Of 8-bit red, green, blue and alpha: `rows` rows of opaque white, each behind a byte that says it is not filtered.
inline std::string whiteRows(const Header& header, std::uint32_t rows) {
    std::string pixels;
    for (std::uint32_t row = 0; row < rows; ++row)
        pixels += '\0' + std::string(4 * header.width, '\xFF');
    return pixels;
}

} // namespace platform::pngs
