// The loading screen that a screen puts up while it builds. Only the battle's stays long enough to be seen.
#pragma once

#include "code/shell/GameContext.h"

#include <optional>
#include <string>

namespace zorvane {

struct LoadingScreenContent {
    std::string text; ///< "Loading..." when empty.
    std::optional<FighterId> fighter;
    std::optional<StageId> stage;
};

class LoadingResourceUI {
public:
    /// Stops the dots, takes the element out of its scene's UI and forgets the sheet. Whatever is left of it goes
    /// when that scene is cleared.
    ~LoadingResourceUI();

    vandrel::UIElement& element() const;
};

/// Makes the loading screen in the active scene's UI, hidden.
std::unique_ptr<LoadingResourceUI> CreateLoadingResourceUI(GameContext& game, const std::string& name,
                                                           LoadingScreenContent content = {});

} // namespace zorvane
