// Reads a PNG row by row. A whole sheet is never in memory, for touching that many fresh pages takes longer than
// the decoding does.
#pragma once

#include "platform/SheetLayout.h"
#include "platform/sdl/Bitmap.h"

#include <stdexcept>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace platform {

/// Whether the bytes are a whole PNG, not interlaced, with every checksum right and a header that the reader takes. Far
/// quicker than decoding them, which alone finds damage among the pixels.
bool isIntactPng(std::string_view bytes);

/// Of bytes that `isIntactPng` takes, as their header gives it.
PixelSize sizeOfPng(std::string_view intactPng);

struct CorruptPng : std::exception {};

class PngReader {
public:
    /// The bytes must outlast the reader. This and `readRow` throw CorruptPng.
    explicit PngReader(std::string_view bytes);

    int width() const;
    int height() const;
    void readRow(Rgba* pixels);

private:
    struct State {
        ~State();
        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    void readHeader();

    std::string_view _mUnread;
    State _mState;
};

} // namespace platform
