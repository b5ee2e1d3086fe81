// The loading screen that a screen puts up while it builds. Only the battle's stays long enough to be seen.
#pragma once

#include "code/shell/GameContext.h"
#include "platform/Text.h"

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
    LoadingResourceUI(GameContext& game, const std::string& name, const LoadingScreenContent& content);
    /// Stops the dots, takes the element out of its scene's UI and forgets the sheet. Whatever is left of it goes
    /// when that scene is cleared.
    ~LoadingResourceUI();

    vandrel::UIElement& element() const { return *_mElement; }
    const std::string& getText() const { return _mLoadScreenUIText->text(); }

private:
    void addDot();

    GameContext& _mGame;
    vandrel::Scene& _mScene;
    std::string _mStartingText;
    platform::Handle<vandrel::UIElement> _mElement;
    platform::Handle<platform::Text> _mLoadScreenUIText;
    platform::TimerScope _mLoadingUpdateTimer;
};

/// Makes the loading screen in the active scene's UI, hidden.
std::unique_ptr<LoadingResourceUI> CreateLoadingResourceUI(GameContext& game, const std::string& name,
                                                           LoadingScreenContent content = {});

} // namespace zorvane
