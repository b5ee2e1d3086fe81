/*
 * Owns a fighter's moves and picks the one that the released keys call for. One vector owns the
 * moves and a second lists those in use, so taking a move off the list leaves pointers to it
 * valid. Matching compares the keys first, then the gap between the last two releases, then each
 * key's own time. Combo steps are resolved by name, so _prepareMoves must run after the moves they
 * name have been added.
 */
#include "comvandrelengine/classes/combat/MoveTable.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <algorithm>

namespace vandrel {
namespace {

/// Clock readings are fractions, so two that lie exactly a limit apart may differ by a hair more or less.
constexpr double TIME_TOLERANCE = 1e-3;

bool sameKey(const JStickKeyCode& a, const JStickKeyCode& b) {
    return a.getActiveKey() == b.getActiveKey();
}

bool beginsWith(const KeySequence& keys, const KeySequence& start) {
    return keys.size() >= start.size() && std::equal(start.begin(), start.end(), keys.begin(), sameKey);
}

bool matches(const GameMove& move, const KeySequence& buffer, double gap, const platform::Clock& clock) {
    const KeySequence& keys = move.getInputCombination();
    const std::optional<double> maxGap = move.getMaxElapsedTimeToNextKey();
    // Equal keys also mean equal lengths, so each wanted key below has its release. With a longest
    // gap of 200, a gap of 200.0005 still passes and 200.002 does not.
    if (keys.empty() || !MoveTable::comboEqual(keys, buffer) || !maxGap || gap > *maxGap + TIME_TOLERANCE)
        return false;

    return std::ranges::equal(keys, buffer, [&](const JStickKeyCode& wanted, const JStickKeyCode& released) {
        // A hold entry measures press to release: for 500, a key pressed at 1000 must be released
        // at about 1500 or later.
        if (wanted.isHoldTime())
            return released.getActivationTime() - released.getPressTime() >=
                   wanted.getActivationTime() - TIME_TOLERANCE;
        return !clock.hasExceeded(wanted.getActivationTime(), released.getActivationTime());
    });
}

} // namespace

MoveTable::MoveTable(std::vector<MoveDefinition> moves) {
    for (MoveDefinition& move : moves)
        addMove(GameMove(std::move(move)));
}

void MoveTable::addMove(GameMove move) {
    if (!hasMove(move.getMoveName()))
        _mMoveRegistry.push_back(_mMoves.emplace_back(std::make_unique<GameMove>(std::move(move))).get());
}

GameMove* MoveTable::hasMove(std::string_view name) const {
    const auto found = std::ranges::find(_mMoveRegistry, name, &GameMove::getMoveName);
    return found == _mMoveRegistry.end() ? nullptr : *found;
}

void MoveTable::removeMove(std::string_view name) {
    // An unknown name gives null, which the list never holds, so nothing is erased.
    std::erase(_mMoveRegistry, hasMove(name));
}

void MoveTable::_prepareMoves() {
    for (GameMove* move : _mMoveRegistry) {
        if (!move->isComboMove())
            continue;
        std::vector<const GameMove*> steps;
        for (const std::string& name : move->_mDefinition.comboSteps) {
            const GameMove* step = hasMove(name);
            if (!step)
                throw EngineError("Move " + name + " not found!");
            // Gathered aside, so a missing name leaves this move's earlier list as it was.
            steps.push_back(step);
        }
        move->_mCombinationMoves = std::move(steps);
    }
}

const GameMove* MoveTable::checkRegistry(const KeySequence& buffer, double gap, const platform::Clock& clock,
                                         const GameMove* candidate) const {
    // A running combo's next step is tried alone, with no fall back to the other moves.
    if (candidate)
        return matches(*candidate, buffer, gap, clock) ? candidate : nullptr;
    for (const GameMove* move : _mMoveRegistry)
        if (!move->isInitiatedOnlyByCombo() && matches(*move, buffer, gap, clock))
            return move;
    return nullptr;
}

bool MoveTable::isMovePatternAvailable(const KeySequence& buffer) const {
    // Times are ignored, and a complete sequence counts as well as a partial one.
    return !buffer.empty() && std::ranges::any_of(_mMoveRegistry, [&](const GameMove* move) {
        return beginsWith(move->getInputCombination(), buffer);
    });
}

bool MoveTable::comboEqual(const KeySequence& first, const KeySequence& second) {
    return std::ranges::equal(first, second, sameKey);
}

} // namespace vandrel
