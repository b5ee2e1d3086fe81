/*
 * Work runs in two parallel passes: the first paints each job into its own slot of a list, the
 * second groups the jobs by file name, lays the finished frames into their sheets and saves them.
 * A sheet needs all of its frames, so the second pass relies on `inParallel` returning only when
 * its workers are done.
 */
#include "tools/art/paint/Jobs.h"

#include "tools/art/paint/Png.h"

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

namespace art {

Canvas paintFrame(const Job& job) {
    const platform::FrameRect& rect = job.sheet->frame(job.frame);
    Canvas canvas(rect.width, rect.height);
    job.paint(canvas);
    // A cairo context that has failed stays failed, so one check after the painter covers the
    // whole frame.
    if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(job.sheet->file + ", frame " + std::to_string(job.frame) + ": " +
                                 cairo_status_to_string(status));
    return canvas;
}

void writeSheets(const Jobs& jobs, const std::filesystem::path& folder) {
    std::vector<std::optional<Canvas>> frames(jobs.size());
    inParallel(jobs.size(), [&](std::size_t job) { frames[job] = paintFrame(jobs[job]); });

    std::map<std::string, std::vector<std::size_t>> jobsByFile;
    for (std::size_t job = 0; job < jobs.size(); ++job)
        jobsByFile[jobs[job].sheet->file].push_back(job);

    inParallel(jobsByFile.size(), [&](std::size_t index) {
        const auto& [file, members] = *std::next(jobsByFile.cbegin(), static_cast<std::ptrdiff_t>(index));
        const platform::SheetLayout& layout = *jobs[members.front()].sheet;
        Canvas sheet(layout.width, layout.height);
        for (const std::size_t job : members) {
            const platform::FrameRect& rect = jobs[job].sheet->frame(jobs[job].frame);
            sheet.draw(*frames[job], {static_cast<double>(rect.x), static_cast<double>(rect.y)});
            frames[job].reset();
        }
        writePng(sheet, folder / file);
    });
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may answer 0, hence the lower limit. If a `get` below throws, the
    // destructors of the remaining futures still wait for their workers, which hold `next` and
    // `work` by reference.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace art
