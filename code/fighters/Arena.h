// One battle as the fighters' moves see it: who takes part, who is down, and what they can sound. It lasts from the
// creator's `initialize` to its `finalize`, and no move's callback runs once it is gone.
#pragma once

#include "code/fighters/BattleRecord.h"
#include "code/fighters/kit/KnockDowns.h"
#include "comvandrelengine/classes/GameEngineCore.h"

#include <vector>

namespace zorvane {

class Arena : public platform::Trackable {
public:
    Arena(vandrel::GameEngineCore& engineCore, BattleRecord& record);

    void admit(vandrel::FighterActor& fighter) { _mFighters.emplace_back(fighter); }
    /// In the order of their admission, whether they are in play or not.
    std::vector<vandrel::FighterActor*> fighters() const { return othersOf(nullptr); }
    std::vector<vandrel::FighterActor*> othersOf(const vandrel::FighterActor* fighter) const;

    vandrel::GameEngineCore& engine;
    BattleRecord& battle;
    KnockDowns knockDowns;

private:
    std::vector<platform::Handle<vandrel::FighterActor>> _mFighters;
};

} // namespace zorvane
