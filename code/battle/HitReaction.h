// Gives every hit its feel and its price: a splash, a sound and a shake, the combo count, rage won and lost, and now
// and then a bag of money from whoever has gone down.
#pragma once

#include "code/battle/Collectable.h"
#include "code/battle/ComboCounter.h"
#include "code/battle/SceneShake.h"

namespace zorvane {

class HitReaction final : public vandrel::HitListener {
public:
    /// Listens to hit resolution for as long as it lives.
    HitReaction(const BattleContext& battle, BattleHud& hud, Collectable& pickups, SceneShake& shake);
    ~HitReaction();

    void onHitEventNotification(vandrel::Vec2 point, vandrel::FighterActor& attacker,
                                vandrel::FighterActor& victim) override;

private:
    void splash(vandrel::Vec2 point, const vandrel::FighterActor& victim);
    void dropMoneyByChance(const vandrel::FighterActor& victim);
    void countComboHit(vandrel::FighterActor& victim);
    void shrugOffHit();

    const BattleContext& _mBattle;
    BattleHud& _mHud;
    Collectable& _mPickups;
    SceneShake& _mShake;
    ComboCounter _mCombo;
};

} // namespace zorvane
