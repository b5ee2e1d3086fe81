// preview_stages FOLDER [FILTER]: writes every stage into FOLDER as the game shows it at its left end, its middle and
// its right end, or only the stages whose name contains FILTER.
#include "tools/art/paint/Png.h"
#include "tools/art/stages/ComposedStage.h"

#include <exception>
#include <iostream>

namespace {

/// The pictures one under another.
art::Canvas stacked(const std::vector<art::Canvas>& pictures) {
    const int height = pictures.front().height();
    art::Canvas sheet(pictures.front().width(), height * static_cast<int>(pictures.size()));
    double y = 0;
    for (const art::Canvas& picture : pictures) {
        sheet.draw(picture, {0, y});
        y += height;
    }
    return sheet;
}

art::Canvas stagePreview(zorvane::StageId id) {
    const art::ComposedStage stage(id);
    std::vector<art::Canvas> views;
    for (const double scroll : {0.0, 0.5, 1.0})
        views.push_back(stage.view({.scroll = scroll}));
    return stacked(views);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: preview_stages FOLDER [FILTER]\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const std::string filter = argc > 2 ? argv[2] : "";
        for (const zorvane::StageId stage : zorvane::STAGES) {
            const std::string& name = zorvane::StagesOptions(stage).name;
            if (name.find(filter) != std::string::npos)
                art::writePng(stagePreview(stage), folder / (name + ".png"));
        }
    } catch (const std::exception& error) {
        std::cerr << "preview_stages: " << error.what() << '\n';
        return 1;
    }
}
