/*
 * Keeps handles to the fighters admitted to a battle and lists those that still exist.
 */
#include "code/fighters/Arena.h"

namespace zorvane {

using namespace vandrel;

Arena::Arena(GameEngineCore& engineCore, BattleRecord& record)
    : engine(engineCore), battle(record), knockDowns(engineCore.ai, engineCore.platform.timers()) {}

std::vector<FighterActor*> Arena::othersOf(const FighterActor* fighter) const {
    std::vector<FighterActor*> others;
    // A null argument matches no live fighter, so fighters() gets the full list.
    for (const auto& other : _mFighters)
        if (other && other.get() != fighter)
            others.push_back(other.get());
    return others;
}

} // namespace zorvane
