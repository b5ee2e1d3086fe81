/*
 * Lays the painted frames of each fighter and minion out on one sheet of paper and saves it as a
 * PNG. The jobs that paint the real sheets are matched with the places of each animation, which
 * gives a list of cells; their frames are painted in parallel, then drawn one after another onto
 * the shared canvas with hit boxes and labels. The cells only point into the jobs and the figure,
 * so both have to outlive them.
 */
#include "tools/art/fighters/ContactSheet.h"

#include "tools/art/fighters/FighterJobs.h"
#include "tools/art/fighters/FrameSpace.h"
#include "tools/art/fighters/HitBoxes.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Png.h"

#include <optional>

namespace art::fighters {
namespace {

using zorvane::FighterAnimation;
using zorvane::FighterFigure;

constexpr int COLUMNS = 10;
constexpr double ZOOM = 0.5;
/// In content units.
constexpr Vec2 CELL{400, 440};
constexpr Vec2 POSITION_IN_CELL{190, 420};
constexpr Colour PAPER = rgb(0xb9a88e);

struct Cell {
    const FighterAnimation* animation;
    // Counted from 1, as in the label and in the call for the hit boxes.
    int place;
    const Job* job;
    Vec2 corner;
};

/// A frame that an animation holds is shown once.
std::vector<Cell> layOut(const FighterFigure& figure, const Jobs& jobs) {
    std::vector<Cell> cells;
    int row = 0;
    for (const FighterAnimation& animation : figure.animations) {
        const std::vector<int>& frames = animation.sequence.frames;
        int count = 0;
        for (int place = 1; place <= std::ssize(frames); ++place) {
            const int frame = frames[place - 1];
            // Sheet and frame number together identify a job. A frame that no job paints gets no
            // cell.
            const auto job = std::ranges::find_if(jobs, [&](const Job& candidate) {
                return candidate.sheet == animation.layout && candidate.frame == frame;
            });
            // Only a direct repeat is dropped: frames 3, 3, 4, 3 give cells for places 1, 3 and 4.
            if (job == jobs.end() || (place > 1 && frames[place - 2] == frame))
                continue;
            // Whole-number division wraps long animations: the thirteenth cell, with a count of
            // 12, lands in column 2 of the animation's second row.
            cells.push_back({&animation, place, &*job, {CELL.x * (count % COLUMNS), CELL.y * (row + count / COLUMNS)}});
            ++count;
        }
        // Rounded up, so 12 cells take two rows, while an animation without cells takes none.
        row += (count + COLUMNS - 1) / COLUMNS;
    }
    return cells;
}

void paintHitBoxes(Canvas& canvas, const FighterFigure& figure, const Cell& cell) {
    const HitBoxes boxes = hitBoxes(figure, cell.animation->sequence.name, cell.place);
    const Shape limb = box(-zorvane::LIMB_WIDTH / 2, 0, zorvane::LIMB_WIDTH / 2, zorvane::LIMB_LENGTH);
    const Vec2 half = figure.body.torsoSize * 0.5;
    // The limbs stand out only at the places where a strike is on.
    const double opacity = boxes.strike() ? 0.8 : 0.25;
    canvas.stroke(box(-half.x, -half.y, half.x, half.y).placed(boxes.torso), GREEN.withAlpha(0.25), 2);
    canvas.stroke(limb.placed(boxes.arm), RED.withAlpha(opacity), 2);
    canvas.stroke(limb.placed(boxes.foot), BLUE.withAlpha(opacity), 2);
}

void paintCell(Canvas& canvas, const FighterFigure& figure, const Cell& cell, const Canvas& frame) {
    const zorvane::FighterSheet& sheet = sheetOf(figure, *cell.animation->layout);
    // Puts the anchor on the origin, about which the frame is then scaled and mirrored. An anchor
    // of {0.5, 1} in a frame of 200 by 100 gives (-100, -100).
    const Vec2 corner{-sheet.anchor.x * frame.width(), -sheet.anchor.y * frame.height()};
    const Vec2 position = cell.corner + POSITION_IN_CELL;
    canvas.placed({.origin = position, .scale = sheet.scale, .mirrored = sheet.mirrored}, [&] {
        canvas.stroke(box(0, 0, frame.width(), frame.height()).moved(corner), WHITE.withAlpha(0.3), 1);
        canvas.draw(frame, corner);
    });
    // Outside the block above on purpose: the boxes are in content units already and must not take
    // on the scale or mirroring of the sheet.
    canvas.placed({position + GROUND_FROM_POSITION}, [&] { paintHitBoxes(canvas, figure, cell); });
    const std::string label = cell.animation->sequence.name + " " + std::to_string(cell.place);
    canvas.fill(lettering(label, 24).moved(cell.corner + Vec2{12, 34}), INK);
}

void writeContactSheet(zorvane::FighterId id, const std::filesystem::path& folder) {
    const FighterFigure& figure = zorvane::fighterFigure(id);
    const Jobs jobs = jobsOf(id);
    const std::vector<Cell> cells = layOut(figure, jobs);
    // Each frame poses its moment as it is painted, which is most of the work.
    std::vector<std::optional<Canvas>> frames(cells.size());
    // Each task fills only its own slot in a list that already has its full size, so no lock is
    // needed.
    inParallel(cells.size(), [&](std::size_t cell) { frames[cell] = paintFrame(*cells[cell].job); });
    // Cells are listed from top to bottom, so the last one sets the height: with its corner at
    // 2200 the picture is 2000 by 1320 pixels.
    Canvas canvas(static_cast<int>(ZOOM * COLUMNS * CELL.x), static_cast<int>(ZOOM * (cells.back().corner.y + CELL.y)));
    canvas.flood(PAPER);
    canvas.placed({.origin = {}, .scale = ZOOM}, [&] {
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            paintCell(canvas, figure, cells[cell], *frames[cell]);
    });
    writePng(canvas, folder / (figure.keyFrameKey + ".png"));
}

} // namespace

void writeContactSheets(const std::filesystem::path& folder) {
    std::vector<zorvane::FighterId> ids(zorvane::PLAYABLE_FIGHTERS.begin(), zorvane::PLAYABLE_FIGHTERS.end());
    ids.insert(ids.end(), zorvane::MINIONS.begin(), zorvane::MINIONS.end());
    inParallel(ids.size(), [&](std::size_t index) { writeContactSheet(ids[index], folder); });
}

} // namespace art::fighters
