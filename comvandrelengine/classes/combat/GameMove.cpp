/*
 * Checks a move's definition once, at construction, and then answers from it and calls its
 * callbacks. A combo's steps begin as names; the move table later turns them into the pointers
 * that getComboStepAfter walks, so until then it finds no step. The start, run and stop wrappers
 * do nothing when their callback is empty.
 */
#include "comvandrelengine/classes/combat/GameMove.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace vandrel {

std::string_view wordOf(EffectPart part) {
    switch (part) {
    case EP_HEAD:
        return "HEAD";
    case EP_HAND:
        return "HAND";
    case EP_ARM:
        return "ARM";
    case EP_TORSO:
        return "TORSO";
    case EP_THIGH:
        return "THIGH";
    case EP_SHIN:
        return "SHIN";
    case EP_FOOT:
        return "FOOT";
    }
    return {};
}

GameMove::GameMove(MoveDefinition definition) : _mDefinition(std::move(definition)) {
    // The parameter has been moved from by now, so the checks read the member.
    const MoveDefinition& move = _mDefinition;
    // A definition that leaves its part unset holds 0, which is below EP_HEAD, and is refused
    // here. Only the two ends are tested: a 3 would pass, and wordOf would answer it with an empty
    // view.
    if (move.name.empty() || move.animation.empty() || move.part < EP_HEAD || move.part > EP_FOOT ||
        move.type < COUNTER_MOVE || move.type > NOT_A_MOVE)
        throw EngineError("GameMoveNewException: Unable to create new move instance!");
    if (move.isCombo && move.comboSteps.empty())
        throw EngineError(
            "GameMoveNewException: Move specified as a combo but no combo list given to param comboSeqNames!");
}

bool GameMove::hasComboMoveWithName(std::string_view name) const {
    return std::ranges::find(_mDefinition.comboSteps, name) != _mDefinition.comboSteps.end();
}

const GameMove* GameMove::getComboStepAfter(std::string_view lastStep) const {
    auto next = _mCombinationMoves.begin();
    if (!lastStep.empty()) {
        // A name that is not among the steps leaves the iterator at the end, which must not be
        // advanced.
        next = std::ranges::find(_mCombinationMoves, lastStep, &GameMove::getMoveName);
        if (next != _mCombinationMoves.end())
            ++next;
    }
    return next == _mCombinationMoves.end() ? nullptr : *next;
}

void GameMove::setOnStartCallback(std::function<void()> start) {
    if (start)
        _mDefinition.callbacks.start = std::move(start);
}

void GameMove::setOnActivateCallback(MoveCallbacks::Run run) {
    if (run)
        _mDefinition.callbacks.run = std::move(run);
}

void GameMove::setOnDeactivateCallback(std::function<void()> stop) {
    if (stop)
        _mDefinition.callbacks.stop = std::move(stop);
}

void GameMove::start() const {
    if (getOnStartCallback())
        getOnStartCallback()();
}

void GameMove::run(double dt, FighterActor& fighter, FighterActor* victim) const {
    if (getOnRunCallback())
        getOnRunCallback()(dt, fighter, *this, victim);
}

void GameMove::stop() const {
    if (getOnStopCallback())
        getOnStopCallback()();
}

} // namespace vandrel
