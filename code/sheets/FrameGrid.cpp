/*
 * Turns a compact description of a sheet into the flat list of rectangles whose order sets the
 * frame numbers.
 */
#include "code/sheets/FrameGrid.h"

namespace zorvane {

FrameRects frameRows(int left, std::initializer_list<int> tops, int columns, int width, int height) {
    FrameRects frames;
    // Tops are taken as given, never sorted, so their order decides the numbering.
    for (const int top : tops)
        for (int column = 0; column < columns; ++column)
            frames.push_back({left + column * width, top, width, height});
    return frames;
}

FrameRects joined(std::initializer_list<FrameRects> blocks) {
    FrameRects frames;
    for (const FrameRects& block : blocks)
        frames.insert(frames.end(), block.begin(), block.end());
    return frames;
}

} // namespace zorvane
