/*
 * Runs the fight state machine and keeps the health and rage levels within their limits. An update
 * first tries to start a move, then either runs it while an animation plays or ends it and returns
 * to the stance, and places the collision parts last. Queue, active move and combo step are plain
 * pointers and a view, so the moves must outlive their use here. A paused animation counts as an
 * ended one.
 */
#include "comvandrelengine/classes/combat/FighterActor.h"

#include <algorithm>

namespace vandrel {
namespace {

/// The share of an animation that must have played before the next step of a combo can start.
constexpr double COMBO_FOLLOW_PROGRESS = 0.75;

double healthOrDefault(double health) {
    return health >= 0 ? health : FighterSetup{}.health;
}

void assignUnlessNegative(double& level, double value) {
    if (value >= 0)
        level = value;
}

// Raising 90 by 20 under a cap of 100 gives 100. The setter for health has no cap, so a level of
// 120 comes down to 100 at the next raise.
void raiseUpTo(double& level, double amount, double cap) {
    if (amount > 0)
        level = std::min(level + amount, cap);
}

void lowerDownToZero(double& level, double amount) {
    if (amount > 0)
        level = std::max(level - amount, 0.0);
}

} // namespace

FighterActor::FighterActor(platform::Group& parent, PhysicsSystem& physics, FighterSetup setup, MoveTable moves,
                           AnimationStateSet animations)
    : Subclass(parent, physics, std::move(setup.name), std::move(animations), setup.bounds),
      _mHealthLevel(healthOrDefault(setup.health)), _mInitialHealthLevel(healthOrDefault(setup.initialHealth)),
      _mMoves(std::move(moves)) {
    _mMoves._prepareMoves();
}

// The base class knows nothing of the parts, so they are destroyed here first.
void FighterActor::destroy() {
    for (const auto& [slot, part] : _mCollisionEffectParts)
        part->destroy();
    GameActor::destroy();
}

void FighterActor::setHealthLevel(double health) {
    assignUnlessNegative(_mHealthLevel, health);
}

void FighterActor::increaseHealthLevel(double amount) {
    raiseUpTo(_mHealthLevel, amount, _mInitialHealthLevel);
}

void FighterActor::decreaseHealthLevel(double amount) {
    lowerDownToZero(_mHealthLevel, amount);
}

void FighterActor::setInitialHealthLevel(double health) {
    assignUnlessNegative(_mInitialHealthLevel, health);
}

// The cap starts at 0, so rage stays at 0 until `setMaxDexterityLevel` has raised it.
void FighterActor::setDexterityLevel(double rage) {
    assignUnlessNegative(_mDexterity, std::min(rage, _mMaxDexterity));
}

void FighterActor::increaseDexterityLevel(double amount) {
    raiseUpTo(_mDexterity, amount, _mMaxDexterity);
}

void FighterActor::decreaseDexterityLevel(double amount) {
    lowerDownToZero(_mDexterity, amount);
}

void FighterActor::setMaxDexterityLevel(double rage) {
    assignUnlessNegative(_mMaxDexterity, rage);
}

void FighterActor::knockOut() {
    if (!isShowing(KO_ANIMATION))
        playAnimation(KO_ANIMATION);
    _mFighterState = FS_KNOCKOUT;
}

void FighterActor::_setNextMove(const GameMove& move) {
    _mActiveMove = &move;
    move.start();
}

// Any of the move's callbacks may take the fighter out of its scene, hence the tests between the steps.
void FighterActor::classUpdate(double dt) {
    if (!isKnockedOut()) {
        // A reeling fighter starts no moves, but its animation still runs on, and its end leads to
        // `finishMove`.
        if (isReeling())
            getUpIfUrged();
        else
            beginMove();
        if (!isAlive())
            return;

        if (isRunningAnimation())
            runMove(dt);
        else
            finishMove();
    }
    if (isAlive())
        placeParts();
}

bool FighterActor::isReeling() const {
    return _mFighterState == FS_DIZZY || _mFighterState == FS_FALLING || _mFighterState == FS_STAGGERING ||
           _mFighterState == FS_RECOVERING;
}

bool FighterActor::fits(const GameMove& move) const {
    return move.getExecutionState() == _mFighterState && _mDexterity >= move.getLeastDexterityLevel();
}

void FighterActor::beginMove() {
    // While a move is active the queue is left alone here; only a combo reads it, in
    // `followCombo`. The test for the shown animation keeps a move from being entered afresh in
    // every update.
    if (_mActiveMove) {
        // A move that was set directly has had its start callback, and waits here until it fits.
        if (!_mActiveMove->isComboMove() && !isShowing(_mActiveMove->getMoveAnimName()) && fits(*_mActiveMove))
            enterMove(*_mActiveMove);
    } else if (!_mMoveQueue.empty() && fits(*_mMoveQueue.front())) {
        _mActiveMove = _mMoveQueue.front();
        _mMoveQueue.pop_front();
        enterMove(*_mActiveMove);
        // The callback comes last, when the move has left the queue and its state and animation
        // are set, so whatever the callback changes stands.
        _mActiveMove->start();
    }
}

// A move of no kind named here leaves the fight state as it was.
void FighterActor::enterMove(const GameMove& move) {
    playAnimation(move.getMoveAnimName());
    if (move.getMoveType() == ATTACK_MOVE)
        _mFighterState = FS_ACTION;
    else if (move.getMoveType() == DIRECTION_MOVE)
        _mFighterState = FS_MOVING_AROUND;
    else if (move.isGuard())
        _mFighterState = FS_DEFENCE;
}

void FighterActor::getUpIfUrged() {
    if (_mFighterState != FS_DIZZY || _mMoveQueue.size() < MAX_INPUT_TO_RECOVERY)
        return;
    // The waiting moves only count as urging and are dropped, so none of them starts once the
    // fighter is up.
    _mMoveQueue.clear();
    _mFighterState = FS_RECOVERING;
    playAnimation(GETUP_ANIMATION);
    stopMove();
}

void FighterActor::runMove(double dt) {
    const GameMove* move = _mActiveMove;
    if (!move)
        return;
    // A plain move that still waits for its animation, or whose animation a hit has replaced, is
    // not run. A combo shows the animations of its steps, so it runs whatever is on show.
    if (move->isComboMove() || isShowing(move->getMoveAnimName()))
        move->run(dt, *this);
    // Input given during a plain move is thrown away at each update; only a combo lets it wait for
    // the next step.
    if (move->isComboMove() && isAlive())
        followCombo(*move);
    else
        _mMoveQueue.clear();
}

void FighterActor::followCombo(const GameMove& combo) {
    if (_mMoveQueue.empty())
        return;

    const AnimationState& animation = getActiveAnimation();
    // With 8 frames the bound is 6: frame 5 still waits, frame 6 may go on. Until then only the
    // newest input is checked, and one that is no step of this combo empties the queue.
    if (animation.getCurrentFrame() < COMBO_FOLLOW_PROGRESS * animation.getFrameCount()) {
        if (!combo.hasComboMoveWithName(_mMoveQueue.back()->getMoveName()))
            _mMoveQueue.clear();
        return;
    }
    // `clearActiveMove` leaves the last step's name standing. If that belongs to another combo,
    // nothing is chained until `stopMove` empties it.
    if (!_mPrevExecuteComboFollow.empty() && !combo.hasComboMoveWithName(_mPrevExecuteComboFollow))
        return;

    const GameMove* step = combo.getComboStepAfter(_mPrevExecuteComboFollow);
    // The waiting move must be exactly the step that is due. A wrong one sets the combo back to
    // before its first step, while the combo itself stays active.
    if (!step || step->getMoveName() != _mMoveQueue.front()->getMoveName()) {
        _mPrevExecuteComboFollow = {};
        _mMoveQueue.clear();
        return;
    }
    _mMoveQueue.pop_front();
    playAnimation(step->getMoveAnimName());
    _mPrevExecuteComboFollow = step->getMoveName();
    step->start();
}

void FighterActor::stopMove() {
    if (!_mActiveMove)
        return;
    // The move is cleared after its callback, which therefore still sees it as the active one.
    _mActiveMove->stop();
    _mActiveMove = nullptr;
    _mPrevExecuteComboFollow = {};
}

void FighterActor::finishMove() {
    stopMove();
    // A falling fighter keeps its state after the animation ends, until something else changes it.
    // The tests follow `stopMove` because the stop callback can alter what they read.
    if (!isAlive() || _mFighterState == FS_FALLING || isKnockedOut())
        return;
    _mFighterState = FS_STANCE;
    playAnimation(STANCE_ANIMATION);
    _mOnReturnToStance();
    // This also drops what the listener has just queued; a move that it made active with
    // `_setNextMove` stays.
    _mMoveQueue.clear();
}

} // namespace vandrel
