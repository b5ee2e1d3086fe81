/*
 * Turns the state of a running fight into touches on the pad. Each call of decide() takes the
 * first action that fits, in a fixed order of priority. Distances are measured along the player's
 * facing, and keys mean forwards and backwards until padKey() finds the button on the screen.
 * `_mIsWalking` is shared by the actions: while it is set the left thumb holds a direction, so an
 * action that needs the thumbs calls standStill() first.
 */
#include "tools/playtest/Brawler.h"

#include "code/battle/RageUpkeep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace playtest {

using namespace vandrel;
using namespace zorvane;

namespace {

struct Style {
    Habits againstMinions;
    Habits againstBoss;
};

// The numbers in a row are reach, dash chance, kick chance and combo steps. The constructor looks
// a fighter up with at(), so one without a row here throws std::out_of_range.
const std::map<FighterId, Style> STYLES{
    {FighterId::NIGERIA_WEMBARA, {{188, 75, 55, 3}, {182, 85, 60, 3}}},
    {FighterId::GHANA_TESONA, {{185, 70, 55, 4}, {181, 85, 70, 3}}},
    {FighterId::KENYA_LORUN_VARUTE, {{180, 60, 15, 4}, {188, 85, 25, 3}}},
    {FighterId::EGYPT_SEKHORA, {{180, 45, 45, 3}, {200, 55, 55, 3}}},
    {FighterId::SOUTH_AFRICA_TUVO, {{189, 75, 40, 3}, {184, 85, 40, 3}}},
    {FighterId::ETHOPIA_SAFARI, {{200, 80, 40, 3}, {200, 85, 30, 3}}},
};

/// Nearer than this a limb is inside the other's torso before it strikes.
constexpr double TOO_CLOSE = 40;
// The wider limit for an enemy ahead that faces the same way as the player; closeIn() takes
// TOO_CLOSE for one that faces it.
constexpr double TOO_CLOSE_FROM_BEHIND = TOO_CLOSE + 2 * FACING_SHIFT;
constexpr double THREAT_RANGE = 230;
constexpr double COMBO_RANGE = 240;
constexpr double DASH_RANGE = 420;
constexpr double BACK_DASH_LENGTH = 150;
constexpr double LEFT_EDGE = 0.11 * W;
constexpr double RIGHT_EDGE = 0.97 * W;
/// A blow is begun this many seconds before an enemy that walks up is within reach.
constexpr double LEAD_TIME = 0.17;

// An enemy is as pressing as one that is this much further off when it is behind, reeling or down.
constexpr double BEHIND_BY = 60;
constexpr double REELING_BY = 45;
constexpr double DOWN_BY = 120;

constexpr double THIRSTY_HEALTH_SHARE = 0.55;
constexpr double SAFE_FOR_A_DRINK = 180;
constexpr double SAFE_FOR_A_BAG = 350;

/// Long enough for a held direction to turn the fighter and start its walk.
constexpr int FIRST_STEP_TICKS = 6;
constexpr int SIDESTEP_TICKS = 30;
constexpr int BLOCK_TICKS = 24;
constexpr int LONGEST_HESITATION = 2;

// Per cent, drawn anew at each decision, so an action passed over now may still be taken at the
// next one.
constexpr int BREAK_OUT_CHANCE = 70;
constexpr int BACK_OFF_CHANCE = 40;
constexpr int BLOCK_CHANCE = 15;

} // namespace

Brawler::Brawler(GameView game, Thumbs& thumbs, FighterId fighter, std::uint64_t seed)
    : _mGame(game), _mThumbs(thumbs), _mAgainstMinions(STYLES.at(fighter).againstMinions),
      _mAgainstBoss(STYLES.at(fighter).againstBoss), _mChance(seed) {}

void Brawler::decide() {
    const FighterActor& player = _mGame.player();
    const FightingState state = player.getFighterState();
    const FighterActor* enemy = mostPressingEnemy();
    // Only a fighter that stands or moves can begin something new. In other states the direction
    // is let go, and what remains is the next step of a combo or a turn towards an enemy behind.
    if (!player.isActiveInScene() || (state != FS_STANCE && state != FS_MOVING_AROUND)) {
        standStill();
        if (enemy && state == FS_ACTION && player.getActiveMove())
            followUp(*player.getActiveMove(), *enemy);
        else if (enemy && state == FS_DIZZY && aheadBy(*enemy) < -TOO_CLOSE)
            walk(-1); // It cannot walk yet, but it can turn.
    } else if (const GameObject* pickup = wantedPickup(enemy ? std::abs(aheadBy(*enemy)) : W)) {
        walk(aheadBy(*pickup));
    } else if (!enemy) {
        standStill();
    } else if (hasFullRage(player) && isSafeToUnleash()) {
        tap({JS_TRI});
    } else if (!breakOut()) {
        closeIn(*enemy);
    }
}

// The exchange clears the flag and tells whether it was set, so a repeated call neither lifts nor
// costs a tick. The tick of rest keeps the lift apart from the press that may follow.
void Brawler::standStill() {
    if (!std::exchange(_mIsWalking, false))
        return;
    _mThumbs.liftAll();
    _mThumbs.rest(1);
}

// Fighters that are out of play stay in the list, so callers for whom that matters ask
// isActiveInScene() themselves.
std::vector<const FighterActor*> Brawler::enemies() const {
    std::vector<const FighterActor*> fighters = _mGame.fighters();
    std::erase_if(fighters, [this](const FighterActor* fighter) {
        return fighter == &_mGame.player() || fighter->isKnockedOut() || _mGame.isWaitingBoss(*fighter);
    });
    return fighters;
}

// The lowest sum wins. An upright enemy 100 behind counts as 160 and a dizzy one 120 ahead as 165,
// so the one behind is chosen. Null when there is no enemy left.
const FighterActor* Brawler::mostPressingEnemy() const {
    const std::vector<const FighterActor*> all = enemies();
    const auto remoteness = [this](const FighterActor* enemy) {
        return std::abs(aheadBy(*enemy)) + (aheadBy(*enemy) < 0 ? BEHIND_BY : 0) +
               (enemy->getFighterState() == FS_DIZZY ? REELING_BY : 0) + (enemy->isActiveInScene() ? 0 : DOWN_BY);
    };
    return all.empty() ? nullptr : std::ranges::min(all, {}, remoteness);
}

const GameObject* Brawler::wantedPickup(double enemyDistance) const {
    const FighterActor& player = _mGame.player();
    const bool isThirsty = player.getHealthLevel() < THIRSTY_HEALTH_SHARE * player.getInitialHealthLevel();
    // The order is the preference: a drink goes before a bag. With 50 of 100 health and the enemy
    // 200 away the drink is wanted, as 50 < 55 and 200 > 180, but the bag is not, as 200 < 350.
    const std::pair<const char*, bool> wishes[] = {{"HealthDrink", isThirsty && enemyDistance > SAFE_FOR_A_DRINK},
                                                   {"BagOMoney", enemyDistance > SAFE_FOR_A_BAG}};
    for (const auto& [kind, isWanted] : wishes) {
        if (!isWanted)
            continue;
        for (const GameObject* pickup : _mGame.context().scenes.BattleScene.getGameObjectWithNamePattern(kind))
            if (pickup->getPosition().x > 0 && pickup->getPosition().x < W)
                return pickup;
    }
    return nullptr;
}

double Brawler::aheadBy(const GameObject& object) const {
    return _mGame.player().forward(object.getPosition().x - _mGame.player().getPosition().x).x;
}

bool Brawler::hasRoom(double distance) const {
    // Here forward() works the other way round from aheadBy(): it turns a distance along the
    // facing into a step on the screen. Only the edge on the side of that step is tested, so a
    // fighter beyond one edge may still come back.
    const double step = _mGame.player().forward(distance).x;
    const double x = _mGame.player().getPosition().x + step;
    return step < 0 ? x > LEFT_EDGE : x < RIGHT_EDGE;
}

// Any hit cuts a super move short, so nobody may be near enough to strike first.
bool Brawler::isSafeToUnleash() const {
    const std::vector<const FighterActor*> all = enemies();
    return !all.empty() && std::ranges::none_of(all, [this](const FighterActor* enemy) {
        return enemy->isActiveInScene() && std::abs(aheadBy(*enemy)) < DASH_RANGE;
    });
}

void Brawler::followUp(const GameMove& combo, const FighterActor& enemy) {
    const FighterActor& player = _mGame.player();
    const auto& steps = combo.getComboMoveList();
    // The step is looked up from the last one carried out. With `comboSteps` at 3 the steps at 0,
    // 1 and 2 are played and the one at 3 is not. A queue that still holds moves means earlier
    // taps are waiting, so nothing is added.
    const GameMove* step = combo.getComboStepAfter(player._getPrevExecuteComboFollow());
    if (!step || std::ranges::find(steps, step) - steps.begin() >= habits().comboSteps ||
        !player.getMoveQueue().empty() || aheadBy(enemy) < 0 || aheadBy(enemy) > COMBO_RANGE)
        return;
    for (const JStickKeyCode& key : step->getInputCombination())
        tap({key.getActiveKey()});
}

// A backward dash passes through an enemy at the player's back, which puts both enemies in front.
bool Brawler::breakOut() {
    bool isThreatenedFromBehind = false;
    bool isAnyAhead = false;
    for (const FighterActor* enemy : enemies()) {
        const double ahead = aheadBy(*enemy);
        isThreatenedFromBehind |= enemy->isActiveInScene() && ahead < 0 && ahead > -THREAT_RANGE;
        isAnyAhead |= ahead >= 0 && ahead < DASH_RANGE;
    }
    if (!isThreatenedFromBehind || !chance(BREAK_OUT_CHANCE))
        return false;
    // The backward dash needs somebody ahead and room behind. Otherwise the player dashes
    // forwards, away from the threat.
    const int key = isAnyAhead && hasRoom(-BACK_DASH_LENGTH) ? JS_LFT : JS_RHT;
    tap({key, key});
    return true;
}

void Brawler::closeIn(const FighterActor& enemy) {
    const double ahead = aheadBy(enemy);
    const bool isFacingUs = enemy.getFacingDirection() != _mGame.player().getFacingDirection();
    // An enemy that walks up is met early: with a reach of 185 and a WalkSpeed of 200 the blow
    // starts at 185 + 0.17 * 200 = 219. Further off, the player waits for it.
    const bool isComing = isFacingUs && enemy.isShowing(WALK_MOVE);
    // The order of these tests matters. An enemy that is too close but passed over by the chance
    // to back off falls through to the strike, since it is within reach as well.
    if (ahead < -TOO_CLOSE)
        walk(-1);
    else if (ahead < (isFacingUs ? TOO_CLOSE : TOO_CLOSE_FROM_BEHIND) && chance(BACK_OFF_CHANCE))
        hasRoom(-BACK_DASH_LENGTH) ? tap({JS_LFT, JS_LFT}) : makeRoom();
    else if (ahead <= habits().reach + (isComing ? LEAD_TIME * enemy.WalkSpeed : 0))
        strike(enemy);
    else if (isComing || (!enemy.isActiveInScene() && !hasRoom(1)))
        standStill();
    else if (!hasRoom(1))
        makeRoom(); // It swings at the air from beyond the edge of the screen, and has to be lured in.
    else if (ahead < DASH_RANGE && enemy.isActiveInScene() && chance(habits().dashChance))
        tap({JS_RHT, JS_RHT});
    else
        walk(1);
}

// The chances are drawn one after another. At a dash chance of 70 and a kick chance of 55, an
// enemy in play that is not attacking meets a dash in 70 of 100 cases, a kick in 16.5 and a punch
// in 13.5.
void Brawler::strike(const FighterActor& enemy) {
    if (enemy.isActiveInScene() && chance(habits().dashChance))
        tap({JS_RHT, JS_RHT});
    else if (enemy.getFighterState() == FS_ACTION && enemy.isActiveInScene() && chance(BLOCK_CHANCE))
        block();
    else
        tap({chance(habits().kickChance) ? JS_X : JS_O});
}

// Forwards, or after turning round when `direction` is negative.
void Brawler::walk(double direction) {
    // A walk under way goes on while the game shows it moving. A turn, or a walk that the game has
    // dropped, only lifts the thumb here, and the next decision presses anew.
    if (_mIsWalking) {
        if (direction < 0 || _mGame.player().getFighterState() != FS_MOVING_AROUND)
            standStill();
        return;
    }
    _mIsWalking = true;
    _mThumbs.press(Thumbs::LEFT_THUMB, padKey(direction < 0 ? JS_LFT : JS_RHT));
    _mThumbs.rest(FIRST_STEP_TICKS);
}

void Brawler::makeRoom() {
    // Without this, walk() would take the old walk for the new one and press nothing.
    standStill();
    walk(hasRoom(1) ? 1 : -1);
    _mThumbs.rest(SIDESTEP_TICKS);
}

// The left thumb holds backwards here without `_mIsWalking` being set, so block() has to lift the
// thumbs itself; standStill() would do nothing.
void Brawler::block() {
    standStill();
    _mThumbs.press(Thumbs::RIGHT_THUMB, padKey(JS_O));
    _mThumbs.press(Thumbs::LEFT_THUMB, padKey(JS_LFT));
    _mThumbs.rest(BLOCK_TICKS);
    _mThumbs.liftAll();
    _mThumbs.rest(1);
}

void Brawler::tap(std::initializer_list<int> keys) {
    standStill();
    _mThumbs.rest(_mChance.between(0, LONGEST_HESITATION));
    for (const int key : keys)
        _mThumbs.tap(key == JS_LFT || key == JS_RHT ? Thumbs::LEFT_THUMB : Thumbs::RIGHT_THUMB, padKey(key));
}

// As in a move's keys, JS_RHT is forwards and JS_LFT backwards.
const platform::DisplayObject& Brawler::padKey(int key) const {
    // The control must be on show, because shown() gives null for a hidden one and its result is
    // dereferenced below.
    if (key == JS_TRI)
        return _mGame.battle()->headIcon()->getDisplayObject();
    if (key == JS_X || key == JS_O)
        return *_mGame.shown(key == JS_X ? "GamePad_X_KickBtnUI" : "GamePad_O_PunchBtnUI");
    // Equal truth values mean the right button. Facing left, JS_RHT gives true == false, so the
    // left button, and JS_LFT gives false == false, so the right one.
    const bool isRight = (key == JS_RHT) == (_mGame.player().getFacingDirection() == FACING_DIRECTION_RIGHT);
    return *_mGame.shown(isRight ? "GamePadRightBtnUI" : "GamePadLeftBtnUI");
}

} // namespace playtest
