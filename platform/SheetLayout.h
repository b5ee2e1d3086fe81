// How a picture file is cut into frames, and how frames make an animation. Plain data: nothing here is loaded.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// One frame of a sheet, in pixels of the file.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

/// Of a whole picture file, in its pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct SheetLayout {
    std::string file; ///< Relative to the folder of the executable.
    int width = 0;    ///< The file's, in pixels: a picture of any other size is damaged.
    int height = 0;
    std::vector<FrameRect> frames;

    PixelSize size() const { return {width, height}; }

    int numFrames() const { return static_cast<int>(frames.size()); }
    /// Frames are numbered from 1.
    const FrameRect& frame(int number) const { return frames.at(static_cast<std::size_t>(number - 1)); }
};

/// The loop count of something that repeats without end.
inline constexpr int FOREVER = 0;

struct SpriteSequence {
    std::string name;
    std::vector<int> frames; ///< Frame numbers of the sheet in play order; a number may repeat.
    double time = 1000;      ///< Milliseconds for one pass.
    int loopCount = FOREVER;
};

/// The frame numbers from `first` to `last` inclusive, counting down when `last` is the smaller.
inline std::vector<int> frameRange(int first, int last) {
    const int step = first <= last ? 1 : -1;
    std::vector<int> frames;
    for (int frame = first; frame != last + step; frame += step)
        frames.push_back(frame);
    return frames;
}

} // namespace platform
