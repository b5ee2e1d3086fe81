/*
 * Builds the one actor this object serves and supplies the move rows that the fighters share. The
 * rows' callbacks capture this object, so it must outlive their use. For a super move, the start
 * callback makes a SuperMove, the run callback passes updates on to it, and either the stop
 * callback or watch() destroys it. The falls it collects are kept here, outside the run, so that
 * the victims can be woken after it is gone.
 */
#include "code/fighters/kit/PlayableFighter.h"

#include "code/fighters/FighterCreator.h"

#include <utility>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double FULL_RAGE = 50;
constexpr double SUPER_MOVE_DAMAGE = 15;

constexpr const char* FORWARD_DASH = "DASHFRONT";
constexpr double FORWARD_DASH_DAMAGE = 5;
constexpr double BACKWARD_DASH_STEP = 50;
constexpr double BACKWARD_DASH_FACTOR = 0.2;

} // namespace

PlayableFighter::PlayableFighter(Arena& arena, Character character)
    : _mArena(arena), _mCharacter(std::move(character)), _mTimers(arena.engine.platform.timers()) {}

FighterActor& PlayableFighter::create(Scene& scene) {
    if (_mActor)
        return actor();
    _mActor = buildFighter(_mCharacter, moves(), _mArena, scene);
    actor().setMaxDexterityLevel(FULL_RAGE);
    _mScene = &scene;
    _mRestingLayers = restingLayersOf(scene);
    _mTimers.every(platform::TICK_MS, [this] {
        // The timer belongs to this object and not to the actor, so it can tick once the handle is
        // empty, and watch() dereferences that handle.
        if (_mActor)
            watch();
    });
    return actor();
}

void PlayableFighter::watch() {
    if (isFloored())
        stopSuperMove();
}

MoveDefinition PlayableFighter::dashBack(double window) {
    const auto run = [this](double, FighterActor&, const GameMove& move, FighterActor*) {
        // An x of 50 gives advance(-10). dt plays no part, so the distance covered depends on the
        // number of updates.
        advance(-move.getExecutionDirection().x * BACKWARD_DASH_FACTOR);
    };
    return attack({.name = "DASHBACK",
                   .animation = "DASHBACKWARD",
                   .part = EP_HAND,
                   .keys = {JS_LFT, JS_LFT},
                   .window = window,
                   .step = BACKWARD_DASH_STEP,
                   .callbacks = {whoosh(), run, clearInputs()}});
}

MoveDefinition PlayableFighter::dashFront(double window, ForwardDash dash) {
    return attack({.name = FORWARD_DASH,
                   .animation = "DASHFOREWARD",
                   .part = EP_HAND,
                   .keys = {JS_RHT, JS_RHT},
                   .window = window,
                   .step = DASH_STEP,
                   .damage = FORWARD_DASH_DAMAGE,
                   .callbacks = forwardDash(dash)});
}

MoveCallbacks PlayableFighter::forwardDash(ForwardDash dash) {
    const auto start = [this, dash] {
        play(WHOOSH_SOUND);
        play(dash.cry);
    };
    const auto run = [this, dash](double, FighterActor& fighter, const GameMove& move, FighterActor* victim) {
        const double step = move.getExecutionDirection().x;
        advance(step * dash.factor);
        // With an x of 130 and the default dash, the fighter advances 45.5 an update and a victim
        // is pushed 221.
        if (victim)
            knockDowns().knockDown(*victim, fighter.forward(step * dash.knockBack));
    };
    return {start, run, clearInputs()};
}

std::function<void()> PlayableFighter::whoosh() {
    return [this] { play(WHOOSH_SOUND); };
}

std::function<void()> PlayableFighter::handOverToDash() {
    return [this] {
        // Looked up when the step starts, because moves() runs before the actor exists. Without a
        // DASHFRONT row no next move is set.
        if (const GameMove* dash = actor().getActorMoves().hasMove(FORWARD_DASH))
            actor()._setNextMove(*dash);
    };
}

std::function<void()> PlayableFighter::clearInputs() {
    return [this] { _mArena.engine.moveAnalyzer.clearInputs(); };
}

MoveDefinition PlayableFighter::superMove(EffectPart part) {
    // In a trade of hits the move can be stopped and still land its own side of the trade.
    const auto run = [this](double dt, FighterActor&, const GameMove&, FighterActor* victim) {
        if (_mSuperMove)
            _mSuperMove->run(dt, victim);
    };
    const std::string name(SUPER_MOVE);
    MoveDefinition move = attack({.name = name,
                                  .animation = name,
                                  .part = part,
                                  .keys = {JS_TRI},
                                  .step = 0,
                                  .damage = SUPER_MOVE_DAMAGE,
                                  .callbacks = {[this] { startSuperMove(); }, run, [this] { stopSuperMove(); }}});
    move.leastDexterity = FULL_RAGE;
    return move;
}

void PlayableFighter::startSuperMove() {
    // An earlier run must be destroyed before the next is made. The assignment below would
    // construct the new one first, and the old destructor would then undo its changes to the
    // stage.
    stopSuperMove();
    actor().setDexterityLevel(0);
    _mSuperMove = beginSuperMove({_mActor, _mArena, *_mScene, _mRestingLayers, _mWakeUpAfterSupermove});
}

void PlayableFighter::stopSuperMove() {
    if (!_mSuperMove)
        return;
    // The stage is put back before the victims are woken.
    _mSuperMove.reset();
    afterSuperMove();
}

void PlayableFighter::afterSuperMove() {
    // The exchange empties the list, so the next super move starts with no old falls.
    knockDowns().wakeAfterSuperMove(std::exchange(_mWakeUpAfterSupermove, {}));
}

} // namespace zorvane
