/*
 * Writes stereo audio as Ogg Vorbis through libsndfile and reads it back. writeOgg encodes the
 * whole file first, then reopens it and walks it page by page, putting a fixed serial number in
 * each header and renewing its checksum. The second step relies on the encoder's handle being
 * closed, which happens when encode returns. readOgg splits the interleaved samples into two
 * channels again.
 */
#include "tools/sound/audio/OggFile.h"

#include <sndfile.hh>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <span>
#include <stdexcept>

namespace sound {
namespace {

constexpr int CHANNELS = 2;
constexpr double QUALITY = 0.5;
/// The encoder keeps what it is handed on the stack, so it is handed little at a time.
constexpr std::size_t FRAMES_PER_WRITE = 4096;

// Offsets in the header of an Ogg page. The table of segment sizes follows the count.
constexpr std::size_t SERIAL_OFFSET = 14;
constexpr std::size_t CHECKSUM_OFFSET = 22;
constexpr std::size_t SEGMENT_COUNT_OFFSET = 26;
constexpr std::uint32_t CHECKSUM_POLYNOMIAL = 0x04c11db7;
constexpr std::uint32_t STREAM_SERIAL = 1;

using Bytes = std::span<std::uint8_t>;

void encode(const std::filesystem::path& path, const Stereo& audio) {
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, CHANNELS, SAMPLE_RATE);
    if (file.error())
        throw std::runtime_error("cannot create " + path.string() + ": " + file.strError());
    // The command takes a pointer to a double, and has to come before the first write.
    double quality = QUALITY;
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t start = 0; start < audio.size(); start += FRAMES_PER_WRITE) {
        std::vector<float> block;
        for (std::size_t i = start; i < std::min(start + FRAMES_PER_WRITE, audio.size()); ++i)
            block.insert(block.end(), {audio.left[i], audio.right[i]});
        // This overload counts single samples, not frames, so a full block is 8192 items.
        if (file.write(block.data(), std::ssize(block)) != std::ssize(block))
            throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
    }
}

// A CRC-32 taken from the top bit down, starting at zero and without a final inversion, as Ogg
// wants it; the common reflected variant gives other sums. `sum >> 31` is the bit about to be
// shifted out, so the polynomial is applied only when that bit is 1. A page of the single byte 1
// yields the polynomial itself.
std::uint32_t checksum(Bytes page) {
    std::uint32_t sum = 0;
    // Widened to 32 unsigned bits, so that the shift by 24 cannot overflow an int.
    for (const std::uint32_t byte : page) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ ((sum >> 31) * CHECKSUM_POLYNOMIAL);
    }
    return sum;
}

void storeLittleEndian(Bytes page, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        page[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Returns a view of the page at the front of `stream`, checking each length before reading what it
// covers. The size is the 27 header bytes, the segment table and the segments: a table of 255 and
// 10 makes 27 + 2 + 265 = 294. It is never zero, so a caller that steps by it always advances.
Bytes firstPage(Bytes stream) {
    std::size_t size = SEGMENT_COUNT_OFFSET + 1;
    if (size <= stream.size() && size + stream[SEGMENT_COUNT_OFFSET] <= stream.size()) {
        const Bytes segments = stream.subspan(size, stream[SEGMENT_COUNT_OFFSET]);
        size = std::accumulate(segments.begin(), segments.end(), size + segments.size());
        if (size <= stream.size())
            return stream.first(size);
    }
    throw std::runtime_error("the encoder left a page unfinished");
}

/// The encoder draws the stream's serial number from the clock, and offers no way to choose it.
void pinSerialNumber(const std::filesystem::path& path) {
    // Opening for both input and output keeps the existing content, where output alone would empty
    // the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    for (Bytes rest = bytes; !rest.empty();) {
        // The page is a view into `bytes`, so the stores below change the buffer that is written
        // back.
        const Bytes page = firstPage(rest);
        storeLittleEndian(page, SERIAL_OFFSET, STREAM_SERIAL);
        // The checksum is defined over the page with its own field set to zero, and it covers the
        // serial number, so this order matters.
        storeLittleEndian(page, CHECKSUM_OFFSET, 0);
        storeLittleEndian(page, CHECKSUM_OFFSET, checksum(page));
        rest = rest.subspan(page.size());
    }
    // The length is unchanged, so writing from the start replaces the file exactly. A file that
    // failed to open also ends up here and throws.
    if (!file.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot rewrite " + path.string());
}

} // namespace

void writeOgg(const std::filesystem::path& path, const Stereo& audio) {
    encode(path, audio);
    pinSerialNumber(path);
}

Stereo readOgg(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    if (file.error() || file.channels() != CHANNELS || file.samplerate() != SAMPLE_RATE)
        throw std::runtime_error("cannot read " + path.string() + " as stereo at 44.1 kHz");
    // Sized from the frame count in the file, then cut to the number of samples that were really
    // decoded.
    std::vector<float> samples(static_cast<std::size_t>(file.frames()) * CHANNELS);
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), std::ssize(samples))));

    Stereo audio;
    for (std::size_t i = 0; i < samples.size(); i += CHANNELS) {
        audio.left.push_back(samples[i]);
        audio.right.push_back(samples[i + 1]);
    }
    return audio;
}

} // namespace sound
