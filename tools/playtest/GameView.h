// What the tools may see of a running game. Nothing is written through it.
#pragma once

#include "code/Game.h"
#include "code/battle/FighterBattleAppState.h"

#include <string_view>

namespace playtest {

class GameView {
public:
    explicit GameView(zorvane::Game& game) : _mGame(game) {}

    const zorvane::GameContext& context() const { return _mGame.context(); }
    std::int64_t frame() const { return context().platform.clock().ticks(); }
    /// Empty before the first frame.
    std::string_view screen() const;

    /// The display object of the active scene's UI element of that name, if it is on show.
    const platform::DisplayObject* shown(std::string_view elementName) const;
    /// How far down the content the rolling text of the credits or the story reaches; none where neither rolls.
    std::optional<double> rollEnd() const;

    const zorvane::Battle* battle() const { return _mGame.battleScreen().battle(); }
    /// The battle, once its loading screen has gone.
    const zorvane::Battle* battleOnShow() const;
    /// Whether blows can be struck just now.
    bool isFighting() const;

    /// These need a battle on show.
    const vandrel::FighterActor& player() const { return *battle()->record().PlayerFighter; }
    std::vector<const vandrel::FighterActor*> fighters() const;
    bool isWaitingBoss(const vandrel::FighterActor& fighter) const;
    /// The boss is in play on screen and thinks, as it does for as long as it holds exactly its threshold share of
    /// health: it does nothing then until it is struck.
    bool isBossHesitating() const;
    /// Null when nobody's super move plays.
    const vandrel::FighterActor* superMover() const;

    /// The screen, and a line for each fighter: for the report of a breach.
    std::string describe() const;

private:
    zorvane::Game& _mGame;
};

} // namespace playtest
