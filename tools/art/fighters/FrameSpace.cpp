/*
 * Works out where the skeleton's measures land on a frame and which of its pixels may be painted.
 * `frameSpace` starts from the frame inside its edge and takes away the rows shared with other
 * frames in use; `room` takes what is left back through the same placement.
 */
#include "tools/art/fighters/FrameSpace.h"

namespace art::fighters {
namespace {

using platform::FrameRect;

/// Gives up the rows that `other` shares with `rect`, and keeps what is left above or below them, whichever is more.
void yieldTo(const FrameRect& other, const FrameRect& rect, Bounds& free) {
    const double top = other.y - rect.y;
    const double bottom = top + other.height;
    if (other == rect || other.x >= rect.x + rect.width || rect.x >= other.x + other.width || top >= rect.height ||
        bottom <= 0)
        return;
    // In a rect 100 high, a frame over rows 70 to 120 leaves 70 above and none below, so `yMax`
    // drops to 69, with one row spare.
    if (top > rect.height - bottom)
        free.yMax = std::min(free.yMax, top - 1);
    else
        free.yMin = std::max(free.yMin, bottom + 1);
}

} // namespace

Bounds FrameSpace::room() const {
    const Vec2 first = (Vec2{free.xMin, free.yMin} - toPixels.origin) * (1 / toPixels.scale);
    const Vec2 last = (Vec2{free.xMax, free.yMax} - toPixels.origin) * (1 / toPixels.scale);
    // Mirroring swaps the sides: -50 to 80 becomes -80 to 50.
    return toPixels.mirrored ? Bounds{-last.x, first.y, -first.x, last.y} : Bounds{first.x, first.y, last.x, last.y};
}

// Matches by address, so `layout` must be the object that one of the figure's sheets points to,
// not an equal copy.
const zorvane::FighterSheet& sheetOf(const zorvane::FighterFigure& figure, const platform::SheetLayout& layout) {
    return *std::ranges::find(figure.sheets, &layout, &zorvane::FighterSheet::layout);
}

FrameSpace frameSpace(zorvane::FighterId id, const platform::SheetLayout& layout, int frame) {
    const zorvane::FighterFigure& figure = zorvane::fighterFigure(id);
    const zorvane::FighterSheet& sheet = sheetOf(figure, layout);
    const FrameRect& rect = layout.frame(frame);

    FrameSpace space{.toPixels = {.origin = {sheet.anchor.x * rect.width, sheet.anchor.y * rect.height},
                                  .scale = 1 / sheet.scale,
                                  .mirrored = sheet.mirrored},
                     .free = insideEdge(rect)};
    // Needs the scale and mirroring set above, and the origin still at the fighter's position.
    space.toPixels.origin = space.toPixels(GROUND_FROM_POSITION);

    std::vector<zorvane::FighterAnimation> neighbours = figure.animations;
    neighbours.push_back(zorvane::EXPLOSION_EFFECT);
    for (const zorvane::FighterAnimation& animation : neighbours)
        if (animation.layout == &layout && isPlayed(animation, id))
            for (const int other : animation.sequence.frames)
                yieldTo(layout.frame(other), rect, space.free);
    return space;
}

Bounds insideEdge(const FrameRect& rect) {
    return {1, 1, rect.width - 1.0, rect.height - 1.0};
}

bool isPlayed(const zorvane::FighterAnimation& animation, zorvane::FighterId id) {
    return zorvane::isPlayable(id) || animation.sequence.name != "BLOCK";
}

} // namespace art::fighters
