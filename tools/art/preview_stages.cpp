// preview_stages FOLDER [FILTER]: writes every stage into FOLDER as the game shows it at its left end, its middle and
// its right end, and every super-move effect frame by frame over a darkened stage; or only those whose name contains
// FILTER.
#include "tools/art/effects/Effect.h"
#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/paint/Png.h"
#include "tools/art/stages/ComposedStage.h"

#include <exception>
#include <iostream>

namespace {

using art::Canvas;

constexpr double SUPER_MOVE_DARKNESS = 0.6;

/// The pictures in rows of `columns`.
Canvas tiled(const std::vector<Canvas>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width();
    const int height = pictures.front().height();
    Canvas sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        sheet.draw(pictures[i], {static_cast<double>(i % columns * width), static_cast<double>(i / columns * height)});
    return sheet;
}

/// A fighter who faces the middle of the screen, to judge the size of things and how well a figure stands out.
void stand(Canvas& view, zorvane::FighterId fighter, double x) {
    view.placed({.origin = {x - art::STAGE_WINDOW.xMin, zorvane::STANDING_LINE}, .mirrored = x > zorvane::W / 2},
                [&] { art::fighters::paintFighter(view, fighter, {}); });
}

Canvas stagePreview(zorvane::StageId id) {
    const art::ComposedStage stage(id);
    std::vector<Canvas> views;
    for (const double scroll : {0.0, 0.5, 1.0})
        views.push_back(stage.view({.scroll = scroll}));
    stand(views[1], zorvane::FighterId::ZULU_WARRIOR, 330);
    stand(views[1], zorvane::bossOf(id), 630);
    return tiled(views, 1);
}

Canvas effectPreview(const art::Effect& effect) {
    const art::ComposedStage stage(zorvane::StageId::EGYPT_STAGE);
    std::vector<Canvas> views;
    for (int index = 0; index < effect.paintedFrames; ++index) {
        const Canvas frame = art::paintFrame(art::effectJob(effect, index));
        const art::Vec2 corner{-effect.anchor.x * frame.width(), -effect.anchor.y * frame.height()};
        Canvas& view = views.emplace_back(stage.view());
        view.flood(art::BLACK.withAlpha(SUPER_MOVE_DARKNESS));
        stand(view, zorvane::FighterId::ZULU_WARRIOR, 250);
        for (art::Placement sprite : effect.sprites(index)) {
            sprite.origin.x -= art::STAGE_WINDOW.xMin;
            view.placed(sprite, [&] { view.draw(frame, corner); });
        }
    }
    return tiled(views, static_cast<int>(std::sqrt(effect.paintedFrames)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: preview_stages FOLDER [FILTER]\n";
        return 2;
    }
    const auto write = [&](const std::string& name, const std::function<Canvas()>& preview) {
        if (argc == 2 || name.find(argv[2]) != std::string::npos)
            art::writePng(preview(), std::filesystem::path(argv[1]) / (name + ".png"));
    };
    try {
        for (const zorvane::StageId stage : zorvane::STAGES)
            write(zorvane::StagesOptions(stage).name, [&] { return stagePreview(stage); });
        for (const art::Effect& effect : art::superMoveEffects())
            write(effect.name, [&] { return effectPreview(effect); });
    } catch (const std::exception& error) {
        std::cerr << "preview_stages: " << error.what() << '\n';
        return 1;
    }
}
