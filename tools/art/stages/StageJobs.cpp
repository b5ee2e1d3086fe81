#include "tools/art/stages/StageJobs.h"

#include "code/sheets/StageSheets.h"
#include "tools/art/stages/StagePainting.h"

#include <array>

namespace art {
namespace {

using zorvane::StagePiece;

/// In the order of the stages' numbers.
constexpr std::array PAINTINGS{nigeriaPainting, ghanaPainting,       kenyaPainting,
                               egyptPainting,   southAfricaPainting, ethiopiaPainting};

/// An alpha within this many levels of clear or solid cannot be told from it.
constexpr std::uint32_t UNSEEN_ALPHA = 4;

Placement paintersCoordinates(const StagePiece& piece, const Canvas& canvas) {
    if (piece.rotation != 0)
        return {{piece.anchor.x * canvas.width(), piece.anchor.y * canvas.height()}, -piece.rotation, 1 / piece.scale};
    const bool fromOwnEdge = piece.layer == zorvane::StageLayer::Foreground;
    return {{fromOwnEdge ? 0 : -std::round(piece.position.x), -std::round(piece.position.y)}};
}

/// The game skips clear pixels and copies solid ones, and has to blend all the others.
void settleAlpha(Canvas& canvas) {
    for (std::uint32_t& pixel : canvas.pixels()) {
        if (pixel >> 24 <= UNSEEN_ALPHA)
            pixel = 0;
        else if (pixel >> 24 >= 255 - UNSEEN_ALPHA)
            pixel |= 0xff000000;
    }
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

} // namespace

Jobs stageJobs(zorvane::StageId stage) {
    const zorvane::StageLayout& layout = zorvane::StagesOptions(stage);
    Jobs jobs;
    for (const auto& [name, painter] : PAINTINGS.at(static_cast<std::size_t>(stage) - 1)()) {
        const StagePiece& piece =
            layout.pieces.at(std::ranges::find(layout.pieces, name, &StagePiece::name) - layout.pieces.begin());
        jobs.push_back({&layout.sheet, piece.frame, [&piece, paint = painter](Canvas& canvas) {
                            canvas.placed(paintersCoordinates(piece, canvas), [&] { paint(canvas); });
                            settleAlpha(canvas);
                        }});
    }
    return jobs;
}

void addStageJobs(Jobs& jobs) {
    for (const zorvane::StageId stage : zorvane::STAGES)
        std::ranges::move(stageJobs(stage), std::back_inserter(jobs));
}

} // namespace art
