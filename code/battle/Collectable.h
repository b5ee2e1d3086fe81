// Makes the things that lie on the stage for the player to walk into: the health drink and the bag of money. Each is
// a sensor that only the player's torso sets off, and goes when it is taken or its time is up. The scene owns them.
#pragma once

#include "code/battle/BattleHud.h"

namespace zorvane {

class Collectable {
public:
    static constexpr std::string_view ClassName = "CollectableFactory";

    Collectable(const BattleContext& battle, BattleHud& hud) : _mBattle(battle), _mHud(hud) {}
    Collectable(const Collectable&) = delete;
    Collectable& operator=(const Collectable&) = delete;

    /// It bobs about the height at which it is put.
    vandrel::GameObject& CreateHealthDrink(vandrel::Vec2 position);
    vandrel::GameObject& CreateBagOMoney(vandrel::Vec2 position);
    bool hasHealthDrink() const;

    struct Kind;

private:
    vandrel::GameObject& create(const Kind& kind, vandrel::Vec2 position, std::function<void()> effect);
    void heal();
    void playHealthPickupEffect();
    vandrel::GameActor& createHealthPickupEffect();

    const BattleContext& _mBattle;
    BattleHud& _mHud;
    platform::Handle<vandrel::GameActor> _mPlayerFighterHealthPickup; ///< Made for the first drink.
};

} // namespace zorvane
