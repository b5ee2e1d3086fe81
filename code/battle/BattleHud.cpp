/*
 * Builds the fight's display once and then changes it on request. The constructor lays out the
 * pictures in one group and keeps hold of the parts that move: two fills, the head and its alert.
 * The show methods read the player's levels at the time of the call, so a change shows only after
 * the matching method is called again.
 */
#include "code/battle/BattleHud.h"

#include "code/sheets/GlobalSheet.h"

namespace zorvane {

using namespace vandrel;
using platform::Group;
using platform::Image;

namespace {

constexpr Vec2 BARS_POSITION{0.09 * W, 0.05 * H};

// Places within the bars' group.
constexpr Vec2 FRAME_CORNER{65, 0};
// Both bars are placed from the frame's corner, so they move with it: rage lies at (68, 3) and
// health at (103, 17).
constexpr Vec2 RAGE_CORNER = FRAME_CORNER + Vec2{3, 3};
constexpr Vec2 HEALTH_CORNER = FRAME_CORNER + Vec2{38, 17};
constexpr Vec2 HEAD_CORNER{-22, -17};

constexpr double FRAME_ALPHA = 0.75;
constexpr double HEAD_SCALE = 0.65;
constexpr double HEALTH_FILL_STRETCH = 1.05;
constexpr double LOW_HEALTH_SHARE = 0.2;
constexpr platform::Color LOW_HEALTH_TINT{0.8, 0.08, 0};

constexpr double ALERT_ALPHA = 0.7;
constexpr double ALERT_CYCLE = 500;

constexpr Vec2 COINS_POSITION{0.5 * W, 0.07 * H};
constexpr double COINS_SCALE = 0.8;

platform::Sprite& addAlert(const GameContext& game, Group& bars, const Image& head) {
    const platform::SpriteSequence flicker{
        "SuperMoveReadyAlertAnim", platform::frameRange(frames::SUPER_MOVE_ALERT.first, frames::SUPER_MOVE_ALERT.last),
        ALERT_CYCLE};
    auto& alert = bars.add<platform::Sprite>(game.GlobalSheetIconImageSheet, flicker);
    // Half the head's scale, 0.325, leads from its corner to its middle: a size of 100 by 100
    // gives an offset of 32.5 each way.
    alert.setPosition(head.position() + head.size() * (HEAD_SCALE / 2)).setAlpha(ALERT_ALPHA).setVisible(false);
    return alert;
}

} // namespace

// The width is worked out from the full width each time, so repeated calls don't add up: 0.25 of
// 200 is 50, whatever was shown before. A share of 1.2, or the NaN of 0 / 0, leaves the last width
// standing.
void BattleHud::Fill::setLevel(double share) {
    if (share >= 0 && share <= 1)
        _mImage->setWidth(share * _mNormalWidth);
}

BattleHud::BattleHud(const BattleContext& battle)
    : _mBattle(battle), _mCoins(battle.game, battle.scene, COINS_POSITION, COINS_SCALE) {
    const GameContext& game = battle.game;
    Group& bars = battle.uiLayer().add<Group>();
    battle.scene.addToUI("PlayerFighterHealthBar", bars, UIKind::DisplayOnly).setPosition(BARS_POSITION);

    addIcon(game, bars, frames::HEALTH_BAR_FRAME, FRAME_CORNER).setAlpha(FRAME_ALPHA);
    // Fill takes the picture's present width as its full width, so it must be made before the
    // level is set to 0.
    _mRageBar = Fill(addIcon(game, bars, frames::RAGE_BAR_FILL, RAGE_CORNER));
    _mRageBar.setLevel(0);

    Image& head = addIcon(game, bars, frames::head(game.FighterSelection).unlocked, HEAD_CORNER);
    head.scaleBy(HEAD_SCALE);
    _mHeadIcon = std::make_unique<UIElement>("HeadIconButtonForSuperMove", head);

    addIcon(game, bars, frames::HEALTH_BAR_BACK, HEALTH_CORNER);
    Image& blood = addIcon(game, bars, frames::HEALTH_BAR_FILL, HEALTH_CORNER);
    _mBloodLevel = Fill(blood.setHeight(blood.height() * HEALTH_FILL_STRETCH));
    _mSuperMoveReadyAlert = addAlert(game, bars, head);
}

void BattleHud::showHealth() {
    const FighterActor& player = _mBattle.player();
    const double share = player.getHealthLevel() / player.getInitialHealthLevel();
    _mBloodLevel.setLevel(share);
    // White is set again above a fifth of full health, so that healing takes the red away.
    _mBloodLevel.image().setTint(share <= LOW_HEALTH_SHARE ? LOW_HEALTH_TINT : platform::WHITE);
}

void BattleHud::showRage() {
    const FighterActor& player = _mBattle.player();
    _mRageBar.setLevel(player.getDexterityLevel() / player.getMaxDexterityLevel());
}

// Asking for the state already shown does nothing, so repeated calls don't throw the running
// animation back to its first frame.
void BattleHud::showSuperMoveReady(bool isReady) {
    platform::Sprite& alert = *_mSuperMoveReadyAlert;
    if (isReady == alert.isVisible())
        return;
    alert.setVisible(isReady);
    alert.rewind();
    if (isReady)
        alert.play();
}

void BattleHud::addCoinsCollected(int coins) {
    if (coins <= 0)
        return;
    GameStatisticsStorage& statistics = _mBattle.game.statistics;
    addToCount(statistics.CoinsCollected, coins);
    // The sum is made in a local copy, which leaves the saved wallet as it was. With 100 saved and
    // 30 collected, 20 more make 50 collected and the panel shows 150.
    int total = statistics.SavedCollectedCoins;
    addToCount(total, statistics.CoinsCollected);
    _mCoins.showCoins(total);
}

} // namespace zorvane
