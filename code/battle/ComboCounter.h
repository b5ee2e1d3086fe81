// Counts the follow-up hits that the player's combos land on one victim, and shows the count until it has gone stale.
#pragma once

#include "code/battle/BattleContext.h"
#include "platform/Text.h"

namespace zorvane {

class ComboCounter {
public:
    explicit ComboCounter(const BattleContext& battle) : _mBattle(battle) {}
    ComboCounter(const ComboCounter&) = delete;
    ComboCounter& operator=(const ComboCounter&) = delete;

    /// Answers the count, which starts again at 1 with every new victim.
    int countHit(vandrel::FighterActor& victim);

private:
    void build();
    void showHitComboHUD();
    void update();
    void fadeOut();
    void fadeIn();

    const BattleContext& _mBattle;
    int _mComboHitCount = 0;
    platform::Handle<vandrel::FighterActor> _mComboVictim;
    double _mLastHitTime = 0;

    platform::Handle<vandrel::GameObject> _mHitComboHUD; ///< Made at the first hit.
    std::vector<platform::Handle<platform::Text>> _mTexts;
    bool _mFadeIn = false;
    bool _mFadeOut = false;
};

} // namespace zorvane
