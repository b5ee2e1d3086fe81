/*
 * Receives each resolved hit from the state caster and turns it into effects, rage, money and
 * combo counting. One notification runs through the steps in order, and the rage display is
 * refreshed only after the levels have changed. The combo counter belongs to this object, while
 * the HUD, pickups and shake are borrowed and must outlive it.
 */
#include "code/battle/HitReaction.h"

#include "code/battle/PlayerWalk.h"
#include "code/battle/RageUpkeep.h"
#include "code/sheets/GlobalSheet.h"
#include "comvandrelengine/classes/core/FrameStep.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double SPLASH_TIME = 200;
constexpr double SPLASH_SCALE = 1.1;
constexpr double SPLASH_ALPHA = 0.65;
constexpr double NUDGE = 5 * FRAME_STEP;
constexpr double RAGE_LOST_TO_A_HIT = 1;

constexpr int MONEY_ODDS = 3;
constexpr int MONEY_NUMBER = 2;
constexpr double MONEY_HEIGHT = 0.85 * H;

// The move's own animation is the opening blow, so a hit counts only once the fighter shows
// another animation within the same combo move.
bool isInComboFollowUp(const FighterActor& fighter) {
    const GameMove* move = fighter.getActiveMove();
    return move && move->isComboMove() && !fighter.isShowing(move->getMoveAnimName());
}

} // namespace

HitReaction::HitReaction(const BattleContext& battle, BattleHud& hud, Collectable& pickups, SceneShake& shake)
    : _mBattle(battle), _mHud(hud), _mPickups(pickups), _mShake(shake), _mCombo(battle) {
    battle.engine().stateCaster.registerForHitEvent(*this);
}

HitReaction::~HitReaction() {
    _mBattle.engine().stateCaster.unregisterForHitEvent(*this);
}

void HitReaction::onHitEventNotification(Vec2 point, FighterActor& attacker, FighterActor& victim) {
    splash(point, victim);
    victim.translate(attacker.forward(NUDGE));
    _mBattle.record.Effects.play(HIT_SOUND);
    if (victim.getHealthLevel() == 0)
        dropMoneyByChance(victim);

    if (&attacker == &_mBattle.player() && isInComboFollowUp(attacker))
        countComboHit(victim);
    // Full rage is not worn down by hits, so a super move that has been earned stays available.
    if (!hasFullRage(victim))
        victim.decreaseDexterityLevel(RAGE_LOST_TO_A_HIT);
    if (&victim == &_mBattle.player()) {
        _mHud.showRage();
        if (_mBattle.hasCheat(Cheat::NO_EFFECT_FROM_HIT_UNLOCKED))
            shrugOffHit();
    }

    // The attacker may have no active move by now, and then there is no shake.
    if (const GameMove* move = attacker.getActiveMove())
        _mShake.addHit(move->getDamageEffect());
}

void HitReaction::splash(Vec2 point, const FighterActor& victim) {
    // The counter lives in the tallies, outside this object, so the numbering of the names goes on
    // when a new HitReaction is made.
    const platform::SpriteSequence sparks{"hitsplash" + std::to_string(++_mBattle.tallies.HitSplashCounter),
                                          platform::frameRange(frames::HIT_SPLASH.first, frames::HIT_SPLASH.last),
                                          SPLASH_TIME, 1};
    auto& sprite = _mBattle.playfield().add<platform::Sprite>(_mBattle.game.GlobalSheetIconImageSheet, sparks);
    // The horizontal scale takes its sign from the victim's facing, which mirrors the splash.
    sprite.setPosition(point).setScale({victim.forward(SPLASH_SCALE).x, SPLASH_SCALE}).setAlpha(SPLASH_ALPHA);
    // The sprite removes itself when its single run ends, so nothing here keeps hold of it.
    sprite.setEndListener([&sprite] { sprite.remove(); });
    sprite.play();
}

void HitReaction::dropMoneyByChance(const FighterActor& victim) {
    // One number out of 1 to 3 yields a bag.
    if (_mBattle.random().between(1, MONEY_ODDS) != MONEY_NUMBER)
        return;
    // A victim may fall beyond the player's reach, and the bag would lie there until it expired.
    _mPickups.CreateBagOMoney({PlayerWalk::nearestReachable(victim.getPosition().x), MONEY_HEIGHT});
    _mBattle.record.Effects.play(BAG_O_MONEY_SOUND);
}

void HitReaction::countComboHit(FighterActor& victim) {
    // The first hit of a count earns no rage, so a count of 3 has paid twice.
    if (_mCombo.countHit(victim) == 1)
        return;
    FighterActor& player = _mBattle.player();
    player.increaseDexterityLevel(player.DexteritySpeed);
    _mHud.showRage();
}

// A player whom the hit has knocked out falls all the same, and gets up again.
void HitReaction::shrugOffHit() {
    FighterActor& player = _mBattle.player();
    // Health is refilled before the state is changed, so the player gets up with full health.
    player.setHealthLevel(player.getInitialHealthLevel());
    if (player.isKnockedOut())
        player.setFighterState(FS_DIZZY);
}

} // namespace zorvane
