/*
 * Builds a button from two separate display objects in the UI layer, a plate that carries the
 * action and a label that is registered for display only. Handles to both are kept so that they
 * can be shown and hidden later.
 */
#include "code/menus/PlateButton.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double PLATE_SCALE = 0.8;

} // namespace

PlateButton::PlateButton(const GameContext& game, Scene& scene, const PlateButtonLayout& layout,
                         std::function<void()> action) {
    platform::Group& layer = scene.getLayer(SCENE_UI_LAYER);
    _mPlate = addIcon(game, layer, frames::BUTTON_PLATE, layout.position).scaleBy(PLATE_SCALE);
    addButton(scene, layout.name, *_mPlate, std::move(action));
    _mLabel = addIcon(game, layer, layout.labelFrame, layout.labelPosition);
    scene.addToUI(layout.labelName, *_mLabel, UIKind::DisplayOnly);
}

// The label is not a child of the plate, so hiding the plate alone would leave the word standing.
void PlateButton::setVisible(bool visible) {
    _mPlate->setVisible(visible);
    _mLabel->setVisible(visible);
}

} // namespace zorvane
