/*
 * Turns the animations of the fighters into jobs, each a sheet, a frame number and a function that
 * paints the frame. Everything for the fighters' own sheets goes through shownFramesOf, which
 * pairs each frame with the performance that poses it. From there jobsOf puts the posing off until
 * a job is painted, while frameMomentsOf does it at once and in parallel. The select screen has
 * its own path, which fits a showcase loop into the frame and adds the name plate.
 */
#include "tools/art/fighters/FighterJobs.h"

#include "code/sheets/SelectSheet.h"
#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/fighters/motion/Repertoires.h"
#include "tools/art/ui/NamePlate.h"

#include <memory>
#include <set>

namespace art {
namespace fighters {
namespace {

using zorvane::FighterId;

/// As large as the whole loop fits into the frame, with the feet on its lower edge.
FrameSpace showcaseSpace(FighterId id, const Motion& loop, const platform::FrameRect& rect) {
    constexpr int SIDE = 400;
    constexpr Vec2 GROUND{SIDE / 2.0, SIDE - 10};
    Canvas overlay(SIDE, SIDE);
    for (const double time : {0.0, 0.25, 0.5, 0.75})
        overlay.placed({GROUND}, [&] { paintFighter(overlay, id, loop.at(time), {.phase = time}); });

    // The four poses were painted over one another, so these bounds hold the whole loop as
    // sampled, and one scale suits all its frames.
    const Bounds drawn = paintedBounds(overlay);
    const Bounds free = insideEdge(rect);
    // The 2 leaves a margin of one pixel on each side. With 100 by 150 free and 200 by 300 drawn,
    // the width decides: 98 / 200 = 0.49.
    const double scale = std::min((free.width() - 2) / drawn.width(), (free.height() - 2) / drawn.height());
    // Brings the lower middle of what was drawn to the lower middle of the free area. If the
    // drawing reaches 4 units below the ground, a scale of 0.5 raises the origin by 2.
    const Vec2 origin = Vec2{free.center().x, free.yMax - 1} + (GROUND - Vec2{drawn.center().x, drawn.yMax}) * scale;
    return {{.origin = origin, .scale = scale}, free};
}

void addSelectJobs(Jobs& jobs, FighterId id) {
    const platform::SheetLayout& sheet = zorvane::SelectFighterStanceSheetOptions;
    const zorvane::SelectFigure& figure = zorvane::selectFigure(id);
    const std::vector<int>& frames = figure.stance.frames;
    const Motion loop = showcaseOf(id);
    // Worked out once from the first frame and shared, so the figure neither jumps nor changes
    // size during the loop. The other frames have to be of the same size.
    const FrameSpace space = showcaseSpace(id, loop, sheet.frame(frames.front()));
    for (int index = 0; index < std::ssize(frames); ++index) {
        // Stops short of 1, where the loop starts again: four frames show 0, 0.25, 0.5 and 0.75.
        const double time = 1.0 * index / std::ssize(frames);
        const Moment moment{.pose = loop.at(time), .air = {.phase = time}};
        // Captured by value, because the job is painted after this function has returned.
        jobs.push_back({&sheet, frames[index], [=](Canvas& canvas) { paintMoment(canvas, id, moment, space); }});
    }
    // The figure counts its plates from 1, so plate 1 is the first name plate frame itself.
    jobs.push_back({&sheet, zorvane::FIRST_NAME_PLATE_FRAME + figure.namePlateFrame - 1,
                    [id](Canvas& canvas) { ui::paintNamePlate(canvas, id, ui::selectPlateRoom(id)); }});
}

/// A frame of the fighter's sheets, and where among the frames of the performance that paints it it comes.
struct ShownFrame {
    const zorvane::FighterAnimation* animation;
    int frame;
    // Shared by the frames of one animation, and kept alive by the jobs that capture it.
    std::shared_ptr<const Performance> performance;
    int index;
};

std::vector<ShownFrame> shownFramesOf(FighterId id) {
    std::vector<ShownFrame> shown;
    // Frames that several animations use are painted once, and the first animation in the figure's
    // order decides how. Reordering the animations can therefore change pictures. The sheet is
    // part of the key because the same number on another sheet is another frame.
    std::set<std::pair<const platform::SheetLayout*, int>> painted;
    for (const zorvane::FighterAnimation& animation : zorvane::fighterFigure(id).animations) {
        const auto motion = repertoireOf(id).find(animation.sequence.name);
        // Without a motion of that name there is nothing to pose, so the animation adds no frames
        // of its own.
        if (motion == repertoireOf(id).end())
            continue;
        const auto performance = std::make_shared<const Performance>(id, animation, motion->second);
        for (int index = 0; index < std::ssize(performance->frames()); ++index) {
            const int frame = performance->frames()[index];
            if (painted.emplace(animation.layout, frame).second)
                shown.push_back({&animation, frame, performance, index});
        }
    }
    return shown;
}

std::vector<FrameMoment> momentsOf(const std::vector<ShownFrame>& shown) {
    // A moment may be posed anew to fit its frame, which sketches the figure: they are found on all cores.
    std::vector<FrameMoment> moments(shown.size());
    // Frames of one animation share their performance, so moment() runs on the same object from
    // several tasks at once and has to bear that.
    inParallel(moments.size(), [&](std::size_t moment) {
        const ShownFrame& frame = shown[moment];
        moments[moment] = {frame.animation, frame.frame, frame.performance->moment(frame.index)};
    });
    return moments;
}

} // namespace

std::vector<FrameMoment> frameMomentsOf(FighterId id) {
    return momentsOf(shownFramesOf(id));
}

std::vector<FrameMoment> frameMomentsOf(FighterId id, const std::vector<std::string>& animations) {
    // Chosen by frame and not by the animation that paints it: if the wanted animation borrows a
    // frame from an earlier one, that frame is still found, with the earlier one's moment. Names
    // that match nothing add nothing.
    std::set<std::pair<const platform::SheetLayout*, int>> wanted;
    for (const zorvane::FighterAnimation& animation : zorvane::fighterFigure(id).animations)
        if (std::ranges::count(animations, animation.sequence.name) > 0)
            for (const int frame : animation.sequence.frames)
                wanted.emplace(animation.layout, frame);
    std::vector<ShownFrame> shown = shownFramesOf(id);
    std::erase_if(shown, [&](const ShownFrame& frame) {
        return !wanted.contains({frame.animation->layout, frame.frame});
    });
    return momentsOf(shown);
}

Jobs jobsOf(FighterId id) {
    // Each job poses its own moment when it is painted, so that a frame painted on its own costs only its own fitting.
    Jobs jobs;
    for (const ShownFrame& shown : shownFramesOf(id)) {
        const platform::SheetLayout& layout = *shown.animation->layout;
        // The space is worked out now and the moment only on painting. The captures are copies,
        // since the list of shown frames is gone after the loop.
        jobs.push_back(
            {&layout, shown.frame,
             [id, performance = shown.performance, index = shown.index, space = frameSpace(id, layout, shown.frame)](
                 Canvas& canvas) { paintMoment(canvas, id, performance->moment(index), space); }});
    }
    return jobs;
}

} // namespace fighters

void addFighterJobs(Jobs& jobs) {
    for (const zorvane::FighterId id : zorvane::PLAYABLE_FIGHTERS) {
        std::ranges::move(fighters::jobsOf(id), std::back_inserter(jobs));
        fighters::addSelectJobs(jobs, id);
    }
    // Minions get no jobs for the select sheet.
    for (const zorvane::FighterId id : zorvane::MINIONS)
        std::ranges::move(fighters::jobsOf(id), std::back_inserter(jobs));
}

} // namespace art
