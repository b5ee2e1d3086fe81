// A fighter's moves by name, in the order in which they were added, and the matching of released keys against them.
// A move stays where it is for as long as its table lives.
#pragma once

#include "comvandrelengine/classes/combat/GameMove.h"
#include "platform/Clock.h"

#include <memory>

namespace vandrel {

class MoveTable {
public:
    static constexpr std::string_view ClassName = "MoveTable";

    explicit MoveTable(std::vector<MoveDefinition> moves = {});

    /// The first move of a name wins.
    void addMove(GameMove move);
    GameMove* hasMove(std::string_view name) const;
    void removeMove(std::string_view name);
    const std::vector<GameMove*>& getMovesRegistry() const { return _mMoveRegistry; }

    /// Resolves the names in every combo list.
    void _prepareMoves();

    /// The move that the released keys call for now: `candidate` if one is given, otherwise the first that can
    /// start on its own. `gap` is the time between the last two releases.
    const GameMove* checkRegistry(const KeySequence& buffer, double gap, const platform::Clock& clock,
                                  const GameMove* candidate = nullptr) const;
    /// Whether the buffer can still grow into the keys of any move.
    bool isMovePatternAvailable(const KeySequence& buffer) const;
    /// The same keys in the same order, whatever the times.
    static bool comboEqual(const KeySequence& first, const KeySequence& second);

private:
    std::vector<std::unique_ptr<GameMove>> _mMoves; ///< Removed ones too: a queue may still hold them.
    std::vector<GameMove*> _mMoveRegistry;
};

} // namespace vandrel
