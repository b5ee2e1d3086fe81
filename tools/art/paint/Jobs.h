// The art tool's work, cut into frames. Every frame is painted on a canvas of its own, so jobs run on all cores and
// must share nothing that changes. The frames are then laid into their sheets in the order of the list.
#pragma once

#include "platform/SheetLayout.h"
#include "tools/art/paint/Canvas.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace art {

using Painter = std::function<void(Canvas&)>;

struct Job {
    const platform::SheetLayout* sheet = nullptr; ///< Layouts that name the same file are painted into one picture.
    int frame = 1;
    Painter paint; ///< Is given a transparent canvas of the frame's size.
};

using Jobs = std::vector<Job>;

/// Throws `std::runtime_error` when the painter has left the canvas in a state of error.
Canvas paintFrame(const Job& job);

/// Paints every job, and writes each sheet to its file under `folder`.
void writeSheets(const Jobs& jobs, const std::filesystem::path& folder);

/// Calls `work` with every index below `count`, on all cores, and passes on an exception that it throws.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace art
