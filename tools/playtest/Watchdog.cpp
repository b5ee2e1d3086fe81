#include "tools/playtest/Watchdog.h"

#include "code/sheets/StageSheets.h"
#include "code/shell/ScreenNames.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <malloc.h>

namespace playtest {

using namespace vandrel;
using namespace zorvane;
using platform::TICKS_PER_SECOND;

namespace {

/// Every wake-up comes a second or less after the blow, or after the super move, that called for it.
constexpr int LONGEST_TIME_DOWN = 2 * TICKS_PER_SECOND;
/// A super move of two runs queues its second run this long after the first has stopped.
constexpr int LONGEST_TURN_BETWEEN_RUNS = TICKS_PER_SECOND / 10;
constexpr int LONGEST_TIME_WITHOUT_A_BLOW = 120 * TICKS_PER_SECOND;
/// The longest wait by design is a won stage's, with the narrator heard out.
constexpr int LONGEST_TIME_WITHOUT_A_FIGHT = 30 * TICKS_PER_SECOND;

constexpr double ROUNDING = 1e-6;
/// Containers keep the room that their busiest battle needed.
constexpr std::size_t HEAP_SLACK = 256 * 1024;
constexpr std::uint64_t HASH_PRIME = 0x100000001b3;

bool isWithin(double value, double low, double high) {
    return value >= low - ROUNDING && value <= high + ROUNDING;
}

void require(bool holds, const FighterActor& fighter, const char* complaint) {
    if (!holds)
        throw Breach(fighter.getName() + complaint);
}

} // namespace

void Watchdog::inspect() {
    fold(static_cast<double>(_mGame.screen().size()));
    fold(_mGame.context().statistics.CoinsCollected);
    if (_mGame.screen() == screens::RELAY)
        inspectFootprint();

    const Battle* battle = _mGame.battle();
    if (!battle) {
        _mWaits = {};
        return;
    }
    if (_mGame.battleOnShow()) {
        noteSuperMover();
        for (const FighterActor* fighter : _mGame.fighters())
            inspectFighter(*fighter);
        inspectStage(*battle);
    }
    inspectProgress(*battle);
}

void Watchdog::inspectFighter(const FighterActor& fighter) {
    const Vec2 position = fighter.getPosition();
    const double health = fighter.getHealthLevel();
    const double rage = fighter.getDexterityLevel();
    for (const double value : {position.x, position.y, health, rage, static_cast<double>(fighter.getFighterState())})
        fold(value);

    require(std::isfinite(position.x) && std::isfinite(position.y), fighter, " is nowhere");
    require(isWithin(health, 0, fighter.getInitialHealthLevel()), fighter, "'s health is out of range");
    require(isWithin(rage, 0, fighter.getMaxDexterityLevel()), fighter, "'s rage is out of range");
    require(health > 0 || (fighter.isKnockedOut() && fighter.isShowing(KO_ANIMATION)), fighter,
            " stands with no health");
    require(health == 0 || !fighter.isKnockedOut(), fighter, " is knocked out with health left");

    const bool isFreshlyStruck =
        fighter.isRunningAnimation() && (fighter.isShowing(DIZZY_ANIMATION) || fighter.isShowing(KO_ANIMATION));
    if (isFreshlyStruck)
        _mWaits.withoutABlow = 0;

    const bool awaitsWakeUp = !fighter.isActiveInScene() && !fighter.isKnockedOut() && !_mGame.isWaitingBoss(fighter);
    int& framesDown = _mWaits.outOfPlay[fighter.getName()];
    framesDown = awaitsWakeUp && !isFreshlyStruck && _mWaits.superMover.empty() && !_mGame.battle()->isPaused()
                     ? framesDown + 1
                     : 0;
    require(framesDown < LONGEST_TIME_DOWN, fighter, " is out of play, and nothing wakes it");
}

// A super move ends when its last run stops. A hit that cuts a run short stops it only once its performer has got
// over the hit, however many blows keep it reeling, and a second run waits in the queue until it starts or is lost.
// Its wake-up comes a second after all that.
void Watchdog::noteSuperMover() {
    if (const FighterActor* fighter = _mGame.superMover()) {
        _mWaits.superMover = fighter->getName();
        _mWaits.framesSettled = 0;
        return;
    }
    const auto isSuperMove = [](const GameMove* move) { return move->getMoveName() == SUPER_MOVE; };
    for (const FighterActor* fighter : _mGame.fighters()) {
        if (fighter->getName() != _mWaits.superMover)
            continue;
        if (fighter->isShowing(DIZZY_ANIMATION) || std::ranges::any_of(fighter->getMoveQueue(), isSuperMove))
            _mWaits.framesSettled = 0;
        else if (++_mWaits.framesSettled > LONGEST_TURN_BETWEEN_RUNS)
            _mWaits.superMover.clear();
        return;
    }
    _mWaits.superMover.clear();
}

void Watchdog::inspectStage(const Battle& battle) {
    const double edge = battle.foregroundLeftEdge();
    fold(edge);
    if (!isWithin(edge, FOREGROUND_AT_RIGHT_END, FOREGROUND_AT_LEFT_END))
        throw Breach("The stage has scrolled past an end, to " + std::to_string(edge));
}

void Watchdog::inspectProgress(const Battle& battle) {
    if (_mGame.isFighting() || battle.isPaused())
        _mWaits.withoutAFight = 0;
    else if (++_mWaits.withoutAFight > LONGEST_TIME_WITHOUT_A_FIGHT)
        throw Breach("The battle neither goes on nor ends");
    // A boss that hesitates stands on screen for the player to strike, and a player who keeps away may leave it
    // there for as long as they like: that time is the player's, and counts for nothing.
    if (_mGame.isFighting() && !_mGame.isBossHesitating() && ++_mWaits.withoutABlow > LONGEST_TIME_WITHOUT_A_BLOW)
        throw Breach("Nobody lands a blow any more");
}

void Watchdog::inspectFootprint() {
    platform::Platform& platform = _mGame.context().platform;
    const Footprint now{platform.display().objectCount(), platform.physics().bodyCount(),
                        platform.timers().pendingCount(), mallinfo2().uordblks};
    _mFootprints.push_back(now);
    const Footprint& first = _mFootprints.front();
    if (now.displayObjects > first.displayObjects || now.bodies > 0 || now.timers > 0)
        throw Breach("A battle has left display objects, bodies or timers behind");
    if (_mChecksHeap && now.heapBytes > first.heapBytes + HEAP_SLACK)
        throw Breach("The heap grows from battle to battle");
}

void Watchdog::fold(double value) {
    _mHash = (std::rotl(_mHash, 7) ^ std::bit_cast<std::uint64_t>(value)) * HASH_PRIME;
}

} // namespace playtest
