/*
 * Pairs each painter with the piece of the same name in its stage's layout and wraps the two in a
 * job. Nothing is painted while the list is built: a job, when run, moves the canvas into the
 * painter's coordinates, paints, then settles the alpha.
 */
#include "tools/art/stages/StageJobs.h"

#include "code/sheets/StageSheets.h"
#include "tools/art/paint/Fields.h"
#include "tools/art/stages/StagePainting.h"

#include <array>

namespace art {
namespace {

using zorvane::StagePiece;

/// In the order of the stages' numbers.
constexpr std::array PAINTINGS{nigeriaPainting, ghanaPainting,       kenyaPainting,
                               egyptPainting,   southAfricaPainting, ethiopiaPainting};

Placement paintersCoordinates(const StagePiece& piece, const Canvas& canvas) {
    if (piece.rotation != 0)
        return {{piece.anchor.x * canvas.width(), piece.anchor.y * canvas.height()}, -piece.rotation, 1 / piece.scale};
    const bool fromOwnEdge = piece.layer == zorvane::StageLayer::Foreground;
    return {{fromOwnEdge ? 0 : -std::round(piece.position.x), -std::round(piece.position.y)}};
}

} // namespace

Jobs stageJobs(zorvane::StageId stage) {
    const zorvane::StageLayout& layout = zorvane::StagesOptions(stage);
    Jobs jobs;
    for (const auto& [name, painter] : PAINTINGS.at(static_cast<std::size_t>(stage) - 1)()) {
        // A name that the layout lacks gives an index equal to the size, and `at` throws.
        const StagePiece& piece =
            layout.pieces.at(std::ranges::find(layout.pieces, name, &StagePiece::name) - layout.pieces.begin());
        // The piece and the sheet are only referred to, so the layout must outlive the jobs. The
        // painter is copied, since its map is gone after the loop.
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
