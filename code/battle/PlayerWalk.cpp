/*
 * Decides, for each step of the walk move, whether the world or the player is displaced. The
 * move's callback runs `step()`, which either sets the scroller and shifts the enemies the
 * opposite way, or translates the player. The owner's frame calls surround this: `stopScrolling()`
 * clears the last frame's scroll, and `keepPlayerOnScreen()` corrects the player's place.
 */
#include "code/battle/PlayerWalk.h"

#include "code/sheets/StageSheets.h"
#include "comvandrelengine/classes/core/FrameStep.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double LEFT_LIMIT = 0.09 * W;
constexpr double RIGHT_LIMIT = W;
constexpr double PUT_BACK_LEFT = 0.1 * W;
constexpr double PUT_BACK_RIGHT = 0.98 * W;
constexpr double SCROLLS_UP_TO = 0.95 * W;
/// Less stage than this is only what rounding has left over.
constexpr double SHORTEST_SCROLL = 1e-6;

} // namespace

PlayerWalk::PlayerWalk(const BattleContext& battle, platform::Image& foreground)
    : _mBattle(battle), _mForeground(foreground) {
    // A player without a walk move gets no callback and never scrolls the stage.
    if (GameMove* walk = battle.player().getActorMoves().hasMove(WALK_MOVE))
        walk->setOnActivateCallback([this](double, FighterActor&, const GameMove&, FighterActor*) { step(); });
}

double PlayerWalk::nearestReachable(double x) {
    return std::clamp(x, PUT_BACK_LEFT, PUT_BACK_RIGHT);
}

void PlayerWalk::stopScrolling() {
    _mBattle.engine().frameListener.setScrollerDirectionAndSpeed({}, 0);
}

void PlayerWalk::keepPlayerOnScreen() {
    FighterActor& player = _mBattle.player();
    const auto [x, y] = player.getPosition();
    if (x <= LEFT_LIMIT)
        player.setPosition({PUT_BACK_LEFT, y});
    else if (x >= RIGHT_LIMIT)
        player.setPosition({PUT_BACK_RIGHT, y});
}

void PlayerWalk::step() {
    FighterActor& player = _mBattle.player();
    const double x = player.getPosition().x;
    const double stride = player.WalkSpeed * FRAME_STEP;
    // The last scroll is cut to what is left: with a stride of 6 and 4 units of stage, it is 4.
    // The next step finds about 0 and moves the player instead.
    const double scroll = std::min(stride, stageLeftAhead());

    if (scroll >= SHORTEST_SCROLL && x >= LEFT_LIMIT && x <= SCROLLS_UP_TO) {
        _mBattle.engine().frameListener.setScrollerDirectionAndSpeed(player.forward(1), scroll);
        // The enemies shift by the same amount as the stage, so they keep their places on it.
        for (FighterActor* enemy : _mBattle.enemies())
            enemy->translate(-player.forward(scroll));
    } else if (player.getFacingDirection() == FACING_DIRECTION_RIGHT ? x < RIGHT_LIMIT : x > LEFT_LIMIT) {
        player.translate(player.forward(stride));
    }
}

double PlayerWalk::stageLeftAhead() const {
    return _mBattle.player().getFacingDirection() == FACING_DIRECTION_RIGHT
               ? foregroundLeftEdge() - FOREGROUND_AT_RIGHT_END
               : FOREGROUND_AT_LEFT_END - foregroundLeftEdge();
}

} // namespace zorvane
