// Explains the game pad, with the pad's own icons set into the text.
#pragma once

#include "code/menus/MenuScreen.h"

namespace zorvane {

class InstructionAppState final : public MenuScreen {
public:
    explicit InstructionAppState(GameContext& game);

private:
    void build() override;
};

} // namespace zorvane
