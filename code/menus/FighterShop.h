// The heart of the select screen, for one visit: the six heads, the chosen fighter's name and stance, the wallet and
// the button that spends it. It keeps the game's `FighterSelection` up to date. Its controls belong to the scene,
// which must be cleared when the shop goes.
#pragma once

#include "code/menus/PlateButton.h"
#include "code/shell/Widgets.h"
#include "platform/Sprite.h"

#include <map>
#include <optional>

namespace zorvane {

class FighterShop {
public:
    FighterShop(GameContext& game, vandrel::Scene& scene);
    FighterShop(const FighterShop&) = delete;
    FighterShop& operator=(const FighterShop&) = delete;
    ~FighterShop();

private:
    /// What is shown of one fighter.
    struct Stall {
        platform::Handle<platform::Sprite> head;
        platform::Handle<platform::Text> price;
        platform::Handle<platform::Sprite> stance;
    };

    void addHeads();
    void addFigures();

    void tapHead(FighterId fighter);
    void choose(FighterId fighter);
    void offer(FighterId fighter);
    void buy();
    void tintHeads(FighterId fighter, platform::Color own, platform::Color others);

    GameContext& _mGame;
    vandrel::Scene& _mScene;
    platform::SoundPtr _mFighterSelect;
    WalletPanel _mWallet;
    std::map<FighterId, Stall> _mStalls;
    platform::Handle<platform::Sprite> _mNames;
    std::optional<PlateButton> _mUnlockButton;
    std::optional<FighterId> _mChosen;
    FighterId _mUnlockChoice{}; ///< Whenever the unlock button shows, a locked fighter that the wallet covers.
};

} // namespace zorvane
