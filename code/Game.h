// The whole game: its context and its screens. Making one boots it; from then on the platform's frames, touches and
// timers drive it. The platform must outlast it.
#pragma once

#include "code/shell/GameContext.h"

#include <memory>

namespace zorvane {

class FighterBattleAppState;

class Game {
public:
    explicit Game(platform::Platform& platform);
    ~Game();

    /// For a program that has been asked to end: a battle that runs ends as quitting it from the pause menu does,
    /// so that its coins are banked and saved.
    void end();

    GameContext& context() { return _mContext; }
    const FighterBattleAppState& battleScreen() const;

private:
    struct Screens;

    GameContext _mContext;
    std::unique_ptr<Screens> _mScreens; ///< They work with the context, so they go first.
};

} // namespace zorvane
