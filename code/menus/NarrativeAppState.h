// The legend that Qel tells between the play button and the choice of a fighter.
#pragma once

#include "code/menus/RollScreen.h"

namespace zorvane {

class NarrativeAppState final : public RollScreen {
public:
    explicit NarrativeAppState(GameContext& game);

private:
    void build() override;
};

} // namespace zorvane
