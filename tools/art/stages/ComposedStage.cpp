/*
 * Paints and tints a stage's frames once, then composes views from them for any camera. The
 * constructor fills the frame map from parallel jobs, and the views only read it. A full view
 * stacks the three layers from back to front, each shifted by its own share of the foreground's
 * movement.
 */
#include "tools/art/stages/ComposedStage.h"

#include "tools/art/stages/StageJobs.h"

#include <mutex>

namespace art {
namespace {

using zorvane::StageLayer;
using zorvane::StagePiece;

/// A layer's share of the foreground's step.
double parallax(StageLayer layer) {
    return layer == StageLayer::Background ? 0.05 : layer == StageLayer::Midground ? 0.2 : 1;
}

// Scales the colour bytes of each pixel in place and keeps alpha, the top byte, by its factor of
// 1. A red of 200 with a factor of 0.5 becomes 100.
void tint(Canvas& canvas, platform::Color colour) {
    for (std::uint32_t& pixel : canvas.pixels()) {
        const auto scaled = [&](int shift, double factor) {
            return static_cast<std::uint32_t>((pixel >> shift & 0xff) * factor) << shift;
        };
        pixel = scaled(24, 1) | scaled(16, colour.r) | scaled(8, colour.g) | scaled(0, colour.b);
    }
    // Cairo has to be told that the pixels were changed behind its back before it draws with the
    // surface again.
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

Canvas emptyWindow() {
    return {static_cast<int>(STAGE_WINDOW.width()), static_cast<int>(STAGE_WINDOW.height())};
}

} // namespace

ComposedStage::ComposedStage(zorvane::StageId stage) : _mLayout(zorvane::StagesOptions(stage)) {
    const Jobs jobs = stageJobs(stage);
    std::mutex framesGuard;
    inParallel(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        Canvas frame = paintFrame(job);
        // Each painted frame must be used by some piece of the layout, as the search result is
        // dereferenced at once. If several pieces share a frame, the first one's tint counts.
        tint(frame, std::ranges::find(_mLayout.pieces, job.frame, &StagePiece::frame)->tint);
        // Only the shared map needs the lock, so painting and tinting still run side by side.
        const std::scoped_lock lock(framesGuard);
        _mFrames.emplace(job.frame, std::move(frame));
    });
}

Canvas ComposedStage::view(const StageCamera& camera) const {
    Canvas canvas = emptyWindow();
    for (const StageLayer layer : {StageLayer::Background, StageLayer::Midground, StageLayer::Foreground})
        canvas.draw(view(camera, layer));
    return canvas;
}

Canvas ComposedStage::view(const StageCamera& camera, StageLayer layer) const {
    // The foreground's distance from its place in the layout. At 100 units, the midground moves by
    // 20 and the background by 5.
    const double walked = mix(zorvane::FOREGROUND_AT_LEFT_END, zorvane::FOREGROUND_AT_RIGHT_END, camera.scroll) -
                          std::ranges::find(_mLayout.pieces, "foreground", &StagePiece::name)->position.x;
    Canvas canvas = emptyWindow();
    for (const StagePiece& piece : _mLayout.pieces) {
        if (piece.layer != layer)
            continue;
        const double drift = piece.name == "clouds" ? camera.cloudDrift : 0;
        const Vec2 place = piece.position + Vec2{walked * parallax(layer) - drift - STAGE_WINDOW.xMin, camera.shake};
        const Canvas& frame = _mFrames.at(piece.frame);
        canvas.placed({{std::round(place.x), std::round(place.y)}, piece.rotation, piece.scale}, [&] {
            // The anchor is a share of the frame's size: 0.5 on a frame 200 wide draws it from
            // -100, which puts its middle on the piece's place.
            canvas.draw(frame, {-piece.anchor.x * frame.width(), -piece.anchor.y * frame.height()});
        });
    }
    return canvas;
}

} // namespace art
