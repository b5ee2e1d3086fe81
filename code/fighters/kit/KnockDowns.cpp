/*
 * Fells fighters and wakes them again by timer. Each fall carries the number that its fighter's
 * count had at the time, and a timer compares the two before it acts, so an old timer cannot touch
 * a newer fall. Ordinary knock-downs and flings start their own wake timer, while a super move
 * collects its falls and hands them over together.
 */
#include "code/fighters/kit/KnockDowns.h"

#include "code/ai/AgentNames.h"
#include "comvandrelengine/classes/core/FrameStep.h"

namespace zorvane {

using namespace vandrel;

namespace {

// Delays and intervals here are in milliseconds.
constexpr double KNOCK_DOWN_TIME = 800;

constexpr double SUPER_MOVE_PUSH = 150;
constexpr double SUPER_MOVE_WAKE_DELAY = 1000;

constexpr double FLING_DAMAGE = 50;
constexpr double FLING_DOWN_TIME = 1000;
constexpr int FLING_SLIDES = 5;
constexpr double FLING_SLIDE_INTERVAL = 100;
/// A slide covers what the fling's velocity does in this many seconds.
constexpr double FLING_SLIDE_REACH = 2 * FRAME_STEP;

} // namespace

void wound(FighterActor& fighter, double amount) {
    fighter.decreaseHealthLevel(amount);
    if (fighter.getHealthLevel() == 0)
        fighter.knockOut();
}

void KnockDowns::knockDown(FighterActor& victim, Vec2 push) {
    wakeAfter(KNOCK_DOWN_TIME, floor(victim, push));
}

Fall KnockDowns::knockDownForSuperMove(FighterActor& victim) {
    // A negative distance forward pushes the victim backwards.
    return floor(victim, victim.forward(-SUPER_MOVE_PUSH));
}

void KnockDowns::fling(FighterActor& victim, Vec2 velocity) {
    // The wound comes first, so a victim it knocks out is already marked as such when
    // takeOutOfPlay decides whether to switch it off.
    wound(victim, FLING_DAMAGE);
    const Fall fall = takeOutOfPlay(victim);
    const auto slide = [this, fall, velocity] {
        if (lasts(fall))
            fall.fighter->translate(velocity * FLING_SLIDE_REACH);
    };
    // Five slides at 100 ms are over by about 500 ms, well before the victim wakes at 1000.
    // Together they cover ten frame steps of the velocity.
    _mTimers.every(FLING_SLIDE_INTERVAL, slide, FLING_SLIDES);
    wakeAfter(FLING_DOWN_TIME, fall);
}

void KnockDowns::wakeAfterSuperMove(std::vector<Fall> falls) {
    _mTimers.after(SUPER_MOVE_WAKE_DELAY, [this, falls = std::move(falls)] {
        for (const Fall& fall : falls) {
            FighterActor* fighter = fall.fighter.get();
            // Skips a fighter that is gone, knocked out, or lying in a later fall. One that is
            // already up again passes and is still sent on the attack.
            if (!fighter || fighter->isKnockedOut() || !(fighter->isActiveInScene() || lasts(fall)))
                continue;
            setInPlay(*fighter, true);
            _mAI.changeAgentState(agentNameOf(*fighter), offensiveStateNameOf(*fighter));
        }
    });
}

Fall KnockDowns::floor(FighterActor& victim, Vec2 push) {
    // A knocked-out victim is pushed too, but keeps its state.
    if (!victim.isKnockedOut())
        victim.setFighterState(FS_DIZZY);
    victim.translate(push);
    return takeOutOfPlay(victim);
}

// A blow on a fighter that is down already belongs to the same fall, which the first of its timers ends.
Fall KnockDowns::takeOutOfPlay(FighterActor& victim) {
    // Only a fighter in play starts a new fall. One struck while down in fall 3 keeps number 3, so
    // both timers carry it; the first wakes the fighter and the second then finds it up and does
    // nothing.
    if (victim.isActiveInScene())
        ++_mFallCounts[victim.getName()];
    if (!victim.isKnockedOut()) {
        victim.playAnimation(KO_ANIMATION);
        setInPlay(victim, false);
    }
    return latestFallOf(victim);
}

bool KnockDowns::lasts(const Fall& fall) const {
    const FighterActor* fighter = fall.fighter.get();
    // The name is sure to have a count, because latestFallOf adds one when it makes the fall. A
    // knocked-out fighter counts as down even while in play, so that its slides go on.
    return fighter && _mFallCounts.at(fighter->getName()) == fall.number &&
           (!fighter->isActiveInScene() || fighter->isKnockedOut());
}

void KnockDowns::wakeAfter(double delay, const Fall& fall) {
    _mTimers.after(delay, [this, fall] {
        // The fall of a knocked-out fighter lasts too, hence the second test.
        if (lasts(fall) && !fall.fighter->isKnockedOut())
            setInPlay(*fall.fighter, true);
    });
}

void KnockDowns::setInPlay(FighterActor& fighter, bool isInPlay) {
    fighter.setActiveInScene(isInPlay);
    if (AIObject* agent = _mAI.getAIObject(agentNameOf(fighter)))
        agent->enable(isInPlay);
}

} // namespace zorvane
