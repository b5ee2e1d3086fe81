// Damages a whole PNG file where a worn disk or a broken download would: in its header, which reading the file finds,
// or in its pixels, which only decoding them finds, for every chunk still adds up.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace support {

/// A header whose checksum no longer matches, pixels that cannot be decoded, or a whole file of half the height, its
/// header and its checksum made anew to say so.
enum class PngDamage { Header, Pixels, HalfHeight };

namespace png_chunks {

constexpr std::size_t SIGNATURE_SIZE = 8;
constexpr std::size_t FIELD_SIZE = 4;

inline std::uint32_t readBigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < FIELD_SIZE; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + byte));
    return value;
}

inline void writeBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t byte = 0; byte < FIELD_SIZE; ++byte)
        bytes.at(at + byte) = static_cast<char>(value >> (8 * (FIELD_SIZE - 1 - byte)) & 0xFF);
}

/// Of the chunk's type and data, as the file keeps it after them.
inline std::uint32_t checksum(const std::string& bytes, std::size_t from, std::size_t length) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (std::size_t at = from; at < from + length; ++at) {
        sum ^= static_cast<unsigned char>(bytes[at]);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

} // namespace png_chunks

/// Throws for bytes that are not a PNG file with pixels.
inline std::string damaged(std::string png, PngDamage damage) {
    using namespace png_chunks;
    for (std::size_t at = SIGNATURE_SIZE; at + 3 * FIELD_SIZE <= png.size();) {
        const std::uint32_t length = readBigEndian(png, at);
        const std::string type = png.substr(at + FIELD_SIZE, FIELD_SIZE);
        const std::size_t data = at + 2 * FIELD_SIZE;
        if (damage == PngDamage::Header && type == "IHDR") {
            // The width, which no longer matches the checksum.
            png.at(data + 2) ^= 0x10;
            return png;
        }
        if (damage == PngDamage::HalfHeight && type == "IHDR") {
            writeBigEndian(png, data + FIELD_SIZE, readBigEndian(png, data + FIELD_SIZE) / 2);
            writeBigEndian(png, data + length, checksum(png, at + FIELD_SIZE, FIELD_SIZE + length));
            return png;
        }
        if (damage == PngDamage::Pixels && type == "IDAT") {
            // The compressed stream's own header, made one that names no known method; the checksum is made anew.
            png.at(data) = png.at(data + 1) = '\xFF';
            writeBigEndian(png, data + length, checksum(png, at + FIELD_SIZE, FIELD_SIZE + length));
            return png;
        }
        at = data + length + FIELD_SIZE;
    }
    throw std::invalid_argument("Not a picture that can be damaged");
}

} // namespace support
