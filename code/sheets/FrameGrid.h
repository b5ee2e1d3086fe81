// Shorthand for writing down the frame rectangles of a sheet.
#pragma once

#include "platform/SheetLayout.h"

#include <initializer_list>
#include <vector>

namespace zorvane {

using FrameRects = std::vector<platform::FrameRect>;

/// Rows of `columns` frames that lie side by side from `left`, one row for each of `tops`.
FrameRects frameRows(int left, std::initializer_list<int> tops, int columns, int width, int height);

/// The blocks one after the other, in frame order.
FrameRects joined(std::initializer_list<FrameRects> blocks);

} // namespace zorvane
