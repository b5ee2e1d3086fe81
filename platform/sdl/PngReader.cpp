#include "platform/sdl/PngReader.h"

#include <png.h>
#include <zlib.h>

namespace platform {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
/// A chunk is its length, its type, its data and a checksum of the last two.
constexpr std::size_t FIELD_SIZE = 4;
constexpr png_uint_32 LONGEST_SIDE = 8192;

std::uint32_t readBigEndian(std::string_view bytes) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data()));
}

/// The game says itself which picture it could not read; the library's own words would only repeat that.
[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void supplyBytes(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size())
        png_longjmp(png, 1);
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

/// The header's fields, after its type.
enum HeaderField : std::size_t {
    WIDTH = FIELD_SIZE,
    HEIGHT = 2 * FIELD_SIZE,
    BIT_DEPTH = 3 * FIELD_SIZE,
    COLOUR_TYPE,
    COMPRESSION,
    FILTERING,
    INTERLACING,
    HEADER_SIZE
};

bool isKnownFormat(int colourType, int depth) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case PNG_COLOR_TYPE_PALETTE:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

/// The chunk is a header with its type in front. What the decoder would refuse at once is refused here, so that
/// only damage among the pixels is left to be found as they are decoded.
bool isPlausibleHeader(std::string_view header) {
    if (header.size() != HEADER_SIZE)
        return false;
    const png_uint_32 width = readBigEndian(header.substr(WIDTH));
    const png_uint_32 height = readBigEndian(header.substr(HEIGHT));
    const auto field = [&](HeaderField name) { return static_cast<unsigned char>(header[name]); };
    return width > 0 && height > 0 && width <= LONGEST_SIDE && height <= LONGEST_SIDE &&
           isKnownFormat(field(COLOUR_TYPE), field(BIT_DEPTH)) && field(COMPRESSION) == PNG_COMPRESSION_TYPE_BASE &&
           field(FILTERING) == PNG_FILTER_TYPE_BASE && field(INTERLACING) == PNG_INTERLACE_NONE;
}

} // namespace

bool isIntactPng(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE))
        return false;
    bytes.remove_prefix(SIGNATURE.size());
    bool isFirstChunk = true;
    bool hasPixels = false;
    while (bytes.size() >= 3 * FIELD_SIZE) {
        const std::size_t length = readBigEndian(bytes);
        if (length > bytes.size() - 3 * FIELD_SIZE)
            return false;
        const std::string_view chunk = bytes.substr(FIELD_SIZE, FIELD_SIZE + length);
        bytes.remove_prefix(FIELD_SIZE + chunk.size());
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != readBigEndian(bytes))
            return false;
        // The header comes first, and only there, so a picture too large to be real is refused before any of it is
        // decoded, and its size can be read at its place.
        if (chunk.starts_with("IHDR") != isFirstChunk || (isFirstChunk && !isPlausibleHeader(chunk)))
            return false;
        isFirstChunk = false;
        if (chunk.starts_with("IEND"))
            return hasPixels;
        hasPixels |= chunk.starts_with("IDAT");
        bytes.remove_prefix(FIELD_SIZE);
    }
    return false;
}

PixelSize sizeOfPng(std::string_view intactPng) {
    // The header is the first chunk, after its length and its type.
    const std::string_view header = intactPng.substr(SIGNATURE.size() + FIELD_SIZE);
    return {static_cast<int>(readBigEndian(header.substr(WIDTH))),
            static_cast<int>(readBigEndian(header.substr(HEIGHT)))};
}

PngReader::State::~State() {
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::string_view bytes) : _mUnread(bytes) {
    _mState.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    _mState.info = png_create_info_struct(_mState.png);
    if (!_mState.info)
        throw std::bad_alloc();
    readHeader();
}

void PngReader::readHeader() {
    if (setjmp(png_jmpbuf(_mState.png)))
        throw CorruptPng();
    png_set_read_fn(_mState.png, &_mUnread, supplyBytes);
    png_set_user_limits(_mState.png, LONGEST_SIDE, LONGEST_SIDE);
    // A chunk's checksum may have been made after its pixels were damaged, but not the pixels' own, which is tested
    // as the last row is read. The library would only warn of it, and of any other fault that it lets pass.
    png_set_benign_errors(_mState.png, 0);
    png_read_info(_mState.png, _mState.info);
    png_set_expand(_mState.png);
    png_set_strip_16(_mState.png);
    png_set_gray_to_rgb(_mState.png);
    png_set_add_alpha(_mState.png, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
    png_read_update_info(_mState.png, _mState.info);
}

int PngReader::width() const {
    return static_cast<int>(png_get_image_width(_mState.png, _mState.info));
}

int PngReader::height() const {
    return static_cast<int>(png_get_image_height(_mState.png, _mState.info));
}

void PngReader::readRow(Rgba* pixels) {
    if (setjmp(png_jmpbuf(_mState.png)))
        throw CorruptPng();
    png_read_row(_mState.png, reinterpret_cast<png_bytep>(pixels), nullptr);
}

} // namespace platform
