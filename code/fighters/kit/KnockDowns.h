// Takes fighters out of play and brings them back. A fighter that is down shows "KO", gets no update and has its
// agent switched off.
//
// Two rules keep a stage playable. A knocked-out fighter is never taken out of play or woken: it falls where everyone
// can see it, and what becomes of it is the battle's affair. And a timer acts only on the fall that started it, never
// on a fighter that has been up since, or has come back as a fresh minion.
#pragma once

#include "comvandrelengine/classes/ai/AISystem.h"
#include "comvandrelengine/classes/combat/FighterActor.h"
#include "platform/Timers.h"

#include <map>
#include <string>
#include <vector>

namespace zorvane {

/// One fighter's time on the ground.
struct Fall {
    platform::Handle<vandrel::FighterActor> fighter;
    int number = 0;
};

/// Takes health outside hit resolution, and knocks out a fighter that has none left.
void wound(vandrel::FighterActor& fighter, double amount);

class KnockDowns {
public:
    KnockDowns(vandrel::AISystem& ai, platform::Timers& timers) : _mAI(ai), _mTimers(timers) {}

    /// The victim is back in play after a moment.
    void knockDown(vandrel::FighterActor& victim, vandrel::Vec2 push);
    /// The victim stays down until its fall is handed to `wakeAfterSuperMove`.
    Fall knockDownForSuperMove(vandrel::FighterActor& victim);
    /// The end of a combo that wounds its victim and sends it sliding at `velocity`.
    void fling(vandrel::FighterActor& victim, vandrel::Vec2 velocity);

    Fall latestFallOf(vandrel::FighterActor& fighter) { return {fighter, _mFallCounts[fighter.getName()]}; }
    /// A second from now these fighters are in play and on the attack, unless another blow has felled them since.
    void wakeAfterSuperMove(std::vector<Fall> falls);

private:
    Fall floor(vandrel::FighterActor& victim, vandrel::Vec2 push);
    Fall takeOutOfPlay(vandrel::FighterActor& victim);
    bool lasts(const Fall& fall) const;
    void wakeAfter(double delay, const Fall& fall);
    void setInPlay(vandrel::FighterActor& fighter, bool isInPlay);

    vandrel::AISystem& _mAI;
    std::map<std::string, int> _mFallCounts; ///< By fighter name.
    platform::TimerScope _mTimers;
};

} // namespace zorvane
