/*
 * Builds a stage in four steps: it drops the other stages' maps, loads this one's, checks that
 * sheet and scene are usable, then cuts each piece out as an image in its layer's cell. Handles to
 * the images are kept by piece name, which is how piece() and foreground() find them afterwards.
 */
#include "code/battle/WorldStageCreator.h"

#include "code/sheets/StageSheets.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr const char* CREATE_STAGE_ERROR = "WorldStageCreator_CreateStageException: Unable to create stage!";

// The layer's enum value is its index in SCROLLING_LAYERS, so both must keep the same order.
SceneLayer sceneLayerOf(StageLayer layer) {
    return SCROLLING_LAYERS.at(static_cast<std::size_t>(layer));
}

bool canScroll(const Scene& scene) {
    return std::ranges::all_of(SCROLLING_LAYERS, [&](SceneLayer layer) { return scene.getLayerTileManager(layer); });
}

} // namespace

platform::Image* ActiveStage::piece(std::string_view pieceName) const {
    const auto found = pieces.find(pieceName);
    return found == pieces.end() ? nullptr : found->second.get();
}

WorldStageCreator::~WorldStageCreator() {
    for (const StageId stage : STAGES)
        _mMaps.removeMap(StagesOptions(stage).mapName);
}

void WorldStageCreator::createStage(StageId stage, Scene& scene) {
    if (std::ranges::count(STAGES, stage) == 0)
        throw std::runtime_error(CREATE_STAGE_ERROR);
    for (const StageId other : STAGES)
        if (other != stage)
            _mMaps.removeMap(StagesOptions(other).mapName);

    const StageLayout& layout = StagesOptions(stage);
    const EnvironmentMap& map = _mMaps.loadMap(layout.sheet, layout.mapName);
    // Checked before the first image is made, so a failure adds no pieces, though the other
    // stages' maps are already gone by then.
    if (!map.getImageSheet() || !canScroll(scene))
        throw std::runtime_error(CREATE_STAGE_ERROR);

    _mActiveStage.name = layout.name;
    for (const StagePiece& piece : layout.pieces) {
        platform::Image& image = map.createDisplayObject(scene.getCell(sceneLayerOf(piece.layer)), piece.frame);
        image.scaleBy(piece.scale).setAnchor(piece.anchor).setPosition(piece.position);
        image.setRotation(piece.rotation).setTint(piece.tint);
        _mActiveStage.pieces[piece.name] = image;
    }
}

} // namespace zorvane
