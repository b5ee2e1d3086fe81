/*
 * Watches one minion and takes it from knockout to its parking place in four steps. `update()`,
 * polled each frame, makes the first two moves, from fighting to lying and from lying to fading.
 * From then on a repeating timer drives `fade()` and finally `park()`, until `reset()` starts the
 * cycle again.
 */
#include "code/battle/MinionDecay.h"

#include "code/battle/Enemies.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double DECAY_DELAY = 2000;
constexpr double FADE_INTERVAL = 100;
constexpr double FADE_STEP = 0.15;
constexpr Vec2 PARKING_SHIFT{5000, 500};

} // namespace

MinionDecay::MinionDecay(const BattleContext& battle, FighterActor& minion)
    : _mBattle(battle), _mMinion(minion), _mTimers(battle.timers()) {}

void MinionDecay::update() {
    if (_mStep == Step::Fighting && minion().isKnockedOut() && !minion().isRunningAnimation()) {
        _mStep = Step::Lying;
        _mFallTime = _mBattle.clock().now();
        agentOf(_mBattle, minion()).enable(false);
        _mBattle.record.Effects.play(MONSTER_KNOCKOUT_SOUND);
    } else if (_mStep == Step::Lying && _mBattle.clock().hasPassed(DECAY_DELAY, _mFallTime)) {
        beginFade();
    }
}

bool MinionDecay::isReadyToReturn() const {
    // A minion knocked out while out of play never leaves `Fighting`, so only the two steps in
    // progress are ruled out.
    return minion().isKnockedOut() && !minion().isActiveInScene() && _mStep != Step::Lying && _mStep != Step::Fading;
}

void MinionDecay::beginFade() {
    _mStep = Step::Fading;
    _mCurrentGrayLevel = 1;
    // The level runs 1, 0.85, 0.7 and so on to 0.1, seven fades in all. The eighth tick finds
    // about -0.05 and parks, some 800 ms after the start.
    _mTimers.every(FADE_INTERVAL, [this] { _mCurrentGrayLevel >= 0 ? fade() : park(); });
}

void MinionDecay::fade() {
    minion().getDisplayObject().setTint(platform::Color::grey(_mCurrentGrayLevel)).setAlpha(_mCurrentGrayLevel);
    _mCurrentGrayLevel -= FADE_STEP;
}

void MinionDecay::park() {
    // Without this the repeating timer would call `park()` again and shift the minion further at
    // each tick.
    _mTimers.cancelAll();
    _mStep = Step::Parked;
    minion().getDisplayObject().setTint(platform::WHITE).setAlpha(0);
    minion().setActiveInScene(false);
    minion().translate(PARKING_SHIFT);
}

} // namespace zorvane
