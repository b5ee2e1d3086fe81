// The credits, which roll from the settings screen and back to it.
#pragma once

#include "code/menus/RollScreen.h"

namespace zorvane {

class CreditsAppState final : public RollScreen {
public:
    explicit CreditsAppState(GameContext& game);
};

} // namespace zorvane
