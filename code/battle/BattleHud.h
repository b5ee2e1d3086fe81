// What the player reads during a fight: the health bar inside the rage bar, the head that fires the super move with
// its ring of fire, and the coins.
#pragma once

#include "code/battle/BattleContext.h"
#include "code/shell/Widgets.h"

namespace zorvane {

class BattleHud {
public:
    explicit BattleHud(const BattleContext& battle);

    /// These two show the player's levels as they are now.
    void showHealth();
    void showRage();
    void showSuperMoveReady(bool isReady);

    /// Adds to the battle's coins. The panel shows them together with the wallet's.
    void addCoinsCollected(int coins);

    /// It is not in the scene's UI.
    vandrel::UIElement& headIcon() const { return *_mHeadIcon; }

private:
    /// A picture that is as wide as its level.
    class Fill {
    public:
        Fill() = default;
        explicit Fill(platform::Image& image) : _mImage(image), _mNormalWidth(image.width()) {}

        platform::Image& image() const { return *_mImage; }
        /// A share outside 0 to 1 is ignored.
        void setLevel(double share);

    private:
        platform::Handle<platform::Image> _mImage;
        double _mNormalWidth = 0;
    };

    const BattleContext& _mBattle;
    Fill _mBloodLevel;
    Fill _mRageBar;
    std::unique_ptr<vandrel::UIElement> _mHeadIcon;
    platform::Handle<platform::Sprite> _mSuperMoveReadyAlert;
    WalletPanel _mCoins;
};

} // namespace zorvane
