// Hit resolution. It turns the contacts that have begun between one fighter's parts and the other's torso into
// damage, a block, dizziness or a knock-out, and tells its listeners. Slot 1 holds the player; slot 2 takes each
// opponent in turn. A limb that stays inside a torso has begun only one contact, and so lands only one hit.
#pragma once

#include "comvandrelengine/classes/combat/FighterActor.h"

namespace vandrel {

class GameMoveAnalyzer;

class HitListener {
public:
    /// After the hit's damage, its change of state and the move's run callback.
    virtual void onHitEventNotification(Vec2 point, FighterActor& attacker, FighterActor& victim) = 0;

protected:
    ~HitListener() = default;
};

class FighterStateCaster {
public:
    static constexpr std::string_view ClassName = "FighterStateCaster";

    explicit FighterStateCaster(GameMoveAnalyzer& analyzer) : _mAnalyzer(analyzer) {}

    void initialize(FighterActor* fighter1, FighterActor* fighter2 = nullptr);
    /// Empties the slots and forgets the listeners.
    void finalize();
    /// Ignored for a slot other than 1 and 2, and for the fighter in the other slot.
    void setFighter(int slot, FighterActor& fighter);

    /// One pass for the pair in the slots. It must come before the frame's collision dispatch.
    void processFighterForStateCast();

    /// A listener unregisters before it goes.
    void registerForHitEvent(HitListener& listener);
    void unregisterForHitEvent(HitListener& listener);

private:
    /// One fighter touching the other's torso.
    struct Blow {
        FighterActor& attacker;
        FighterActor& victim;
        CollisionRegionPtr region; ///< That of the attacker's part.
        Vec2 point;
    };

    /// Only a contact of the part that the attacker's move strikes with counts, when the move names one.
    static std::optional<Blow> findBlow(FighterActor& attacker, FighterActor& victim);
    void landInTrade(const Blow& blow);
    void landAlone(const Blow& blow);
    void report(const Blow& blow, const GameMove& move);

    GameMoveAnalyzer& _mAnalyzer;
    platform::Handle<FighterActor> _mP1Fighter;
    platform::Handle<FighterActor> _mP2Fighter;
    std::vector<HitListener*> _mOnHitCallbacks;
};

} // namespace vandrel
