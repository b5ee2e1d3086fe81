// The player's walk. While there is stage left in that direction, the stage and the enemies slide past a player who
// stays in place; at its ends, and at the edges of the screen, the player moves instead.
#pragma once

#include "code/battle/BattleContext.h"

namespace zorvane {

class PlayerWalk {
public:
    /// The nearest place to x in the band that the player can walk along.
    static double nearestReachable(double x);

    /// Takes over the run callback of the player's walk.
    PlayerWalk(const BattleContext& battle, platform::Image& foreground);
    PlayerWalk(const PlayerWalk&) = delete;
    PlayerWalk& operator=(const PlayerWalk&) = delete;

    /// Due in every frame before the fighters' updates. Each step of the walk then scrolls for that frame alone, so
    /// the stage stands still however the walk has ended.
    void stopScrolling();
    void keepPlayerOnScreen();

    double foregroundLeftEdge() const { return _mForeground->x() + _mForeground->parent()->x(); }

private:
    void step();
    double stageLeftAhead() const;

    const BattleContext& _mBattle;
    platform::Handle<platform::Image> _mForeground;
};

} // namespace zorvane
