// A button of the select screen: a plate with the picture of a word on it. Each is an element of the scene's UI.
#pragma once

#include "code/shell/GameContext.h"

#include <functional>

namespace zorvane {

struct PlateButtonLayout {
    const char* name;
    platform::Vec2 position;
    const char* labelName;
    int labelFrame;
    platform::Vec2 labelPosition;
};

class PlateButton {
public:
    PlateButton(const GameContext& game, vandrel::Scene& scene, const PlateButtonLayout& layout,
                std::function<void()> action);

    void setVisible(bool visible);

private:
    platform::Handle<platform::DisplayObject> _mPlate;
    platform::Handle<platform::DisplayObject> _mLabel;
};

} // namespace zorvane
