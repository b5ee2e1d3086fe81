/*
 * Turns contacts between two fighters into hits: it looks for a striking part on the other's
 * torso, takes health, makes the victim react and tells the listeners. Both directions are
 * searched before anything lands. If both fighters attack and touch, the blows are a trade and
 * land one after the other; otherwise a single blow lands alone. Nothing happens until both slots
 * are filled, or once either fighter is knocked out. Callbacks may remove a fighter midway, which
 * is why life is tested between steps.
 */
#include "comvandrelengine/classes/combat/FighterStateCaster.h"

#include "comvandrelengine/classes/combat/GameMoveAnalyzer.h"
#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/core/FrameStep.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr double BLOCKED_DAMAGE_SHARE = 0.25;
constexpr double BLOCKED_PUSH = 10;

bool isAttacking(const FighterActor& fighter) {
    return fighter.getFighterState() == FS_ACTION;
}

bool faceOppositeWays(const FighterActor& a, const FighterActor& b) {
    return a.getFacingDirection() != b.getFacingDirection();
}

// The word may stand anywhere in the region's name. No region, or a part without a word, never
// matches.
bool bearsWordOf(const CollisionRegionPtr& region, EffectPart part) {
    const std::string_view word = wordOf(part);
    return region && !word.empty() && region->getName().find(word) != std::string::npos;
}

// A move with a damage of 20 takes 20, or 5 when blocked.
void takeDamage(FighterActor& victim, const GameMove& move, bool isBlocked) {
    victim.decreaseHealthLevel(move.getDamageEffect() * (isBlocked ? BLOCKED_DAMAGE_SHARE : 1));
}

void react(FighterActor& victim, const FighterActor& attacker, bool isBlocked) {
    if (isBlocked) {
        victim.translate(attacker.forward(BLOCKED_PUSH));
    } else {
        victim.playAnimation(DIZZY_ANIMATION);
        victim.setFighterState(FS_DIZZY);
    }
    // Exact comparison works because lowering a level stops at 0. It comes after the dizzy state
    // so that the knockout replaces it, and a blocked hit can knock out too.
    if (victim.getHealthLevel() == 0)
        victim.knockOut();
}

} // namespace

// The second fighter may be null and be set later with `setFighter`.
void FighterStateCaster::initialize(FighterActor* fighter1, FighterActor* fighter2) {
    if (!fighter1)
        throw EngineError("FighterStateCasterInitializeException: Unable to initialize FighterStateCaster...fighter1 "
                          "not specified or refreePosition not passed");
    _mP1Fighter = fighter1;
    _mP2Fighter = fighter2;
}

void FighterStateCaster::finalize() {
    _mP1Fighter.reset();
    _mP2Fighter.reset();
    _mOnHitCallbacks.clear();
}

// One fighter cannot hold both slots; such a call, or another slot number, changes nothing.
void FighterStateCaster::setFighter(int slot, FighterActor& fighter) {
    if (slot == 1 && &fighter != _mP2Fighter.get())
        _mP1Fighter = fighter;
    else if (slot == 2 && &fighter != _mP1Fighter.get())
        _mP2Fighter = fighter;
}

void FighterStateCaster::processFighterForStateCast() {
    FighterActor* first = _mP1Fighter.get();
    FighterActor* second = _mP2Fighter.get();
    if (!first || !second || first->isKnockedOut() || second->isKnockedOut())
        return;

    // Both blows are found first, because landing one changes the victim's animation and state. In
    // a trade the second still lands on what was found here, though its striker may by now be
    // dizzy.
    const std::optional<Blow> byFirst = findBlow(*first, *second);
    const std::optional<Blow> bySecond = findBlow(*second, *first);
    if (byFirst && bySecond && isAttacking(*first) && isAttacking(*second)) {
        landInTrade(*byFirst);
        if (first->isAlive() && second->isAlive())
            landInTrade(*bySecond);
    } else if (byFirst && isAttacking(*first) && first->getActiveMove()) {
        // `landAlone` uses the active move without a test, so it is checked here.
        landAlone(*byFirst);
    } else if (bySecond && isAttacking(*second) && second->getActiveMove()) {
        landAlone(*bySecond);
    }
}

void FighterStateCaster::registerForHitEvent(HitListener& listener) {
    if (std::ranges::count(_mOnHitCallbacks, &listener) == 0)
        _mOnHitCallbacks.push_back(&listener);
}

void FighterStateCaster::unregisterForHitEvent(HitListener& listener) {
    std::erase(_mOnHitCallbacks, &listener);
}

// A move that names no striking part hits with any part on the torso. Parts come in alphabetical
// order of their slots, so ARM is taken before FOOT when both touch. The blow carries the part's
// region 1, whose name `landInTrade` tests. A victim without a torso cannot be hit.
std::optional<FighterStateCaster::Blow> FighterStateCaster::findBlow(FighterActor& attacker, FighterActor& victim) {
    const CollisionObject* torso = victim.getCollisionPart(EP_TORSO);
    if (!torso)
        return std::nullopt;
    const GameMove* move = attacker.getActiveMove();
    const std::optional<EffectPart> striker = move ? move->getStrikingPart() : std::nullopt;
    const CollisionObject* strikingPart = striker ? attacker.getCollisionPart(*striker) : nullptr;
    for (const auto& [slot, contacts] : attacker.isColliding())
        for (const CollisionContact& contact : contacts)
            if (contact.obj2.get() == torso && (!striker || contact.obj1.get() == strikingPart))
                return Blow{attacker, victim, contact.obj1->getCollisionRegionWithId(1), contact.points};
    return std::nullopt;
}

// In a trade a move lands only with the part that it names.
void FighterStateCaster::landInTrade(const Blow& blow) {
    // Read afresh, since a callback from the first blow of the trade may have dropped the move.
    const GameMove* move = blow.attacker.getActiveMove();
    if (!move || !bearsWordOf(blow.region, move->getEffectiveMovePart()))
        return;
    const GameMove* answer = blow.victim.getActiveMove();
    // Both fighters are in the attacking state during a trade, so the guard is read from the move
    // and not from the state.
    const bool isBlocked = answer && answer->isGuard();
    if (isBlocked && !faceOppositeWays(blow.attacker, blow.victim))
        return;

    takeDamage(blow.victim, *move, isBlocked);
    if (answer)
        answer->stop();
    // The stop callback may have taken either fighter out of the scene.
    if (!blow.attacker.isAlive() || !blow.victim.isAlive())
        return;
    react(blow.victim, blow.attacker, isBlocked);
    if (isBlocked)
        return;
    if (&blow.victim == _mP1Fighter.get())
        _mAnalyzer.clearInputs();
    report(blow, *move);
}

void FighterStateCaster::landAlone(const Blow& blow) {
    const GameMove& move = *blow.attacker.getActiveMove();
    // A guard holds only against an opponent who faces the other way. If both face right, the blow
    // comes from behind and does full damage.
    const bool isBlocked = blow.victim.getFighterState() == FS_DEFENCE && faceOppositeWays(blow.attacker, blow.victim);
    takeDamage(blow.victim, move, isBlocked);
    react(blow.victim, blow.attacker, isBlocked);
    report(blow, move);
}

void FighterStateCaster::report(const Blow& blow, const GameMove& move) {
    // For a move without a run callback the listeners are not told either.
    if (!move.getOnRunCallback())
        return;
    move.run(FRAME_STEP, blow.attacker, &blow.victim);
    // Goes through a copy, as a listener may register or unregister others while it is told. One
    // that was removed meanwhile is skipped, and one that was added waits for the next hit.
    for (HitListener* listener : std::vector(_mOnHitCallbacks))
        if (blow.attacker.isAlive() && blow.victim.isAlive() && std::ranges::count(_mOnHitCallbacks, listener) > 0)
            listener->onHitEventNotification(blow.point, blow.attacker, blow.victim);
}

} // namespace vandrel
