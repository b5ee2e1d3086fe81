#include "tools/playtest/Brawler.h"

#include "code/battle/RageUpkeep.h"

#include <cmath>
#include <utility>

namespace playtest {

using namespace vandrel;
using namespace zorvane;

namespace {

/// Nearer than this a limb is inside the other's torso before it strikes.
constexpr double TOO_CLOSE = 80;
constexpr double ROOM_TO_TURN = TOO_CLOSE + 50;
constexpr double REACH = 170;
constexpr double COMBO_RANGE = 260;
constexpr double DASH_RANGE = 420;
constexpr double SAFE_DISTANCE = 350;
constexpr double LEFT_EDGE = 0.11 * W;
constexpr double RIGHT_EDGE = 0.97 * W;
constexpr double THIRSTY_HEALTH_SHARE = 0.6;

/// Long enough for a held direction to turn the fighter and start its walk.
constexpr int FIRST_STEP_TICKS = 7;
constexpr int SIDESTEP_TICKS = 30;
constexpr int BLOCK_TICKS = 24;
constexpr int LONGEST_HESITATION = 4;

constexpr int BLOCK_ODDS = 8;
constexpr int DASH_ODDS = 3;
constexpr int KICK_ODDS = 4;

} // namespace

void Brawler::decide() {
    const FighterActor& player = _mGame.player();
    const FightingState state = player.getFighterState();
    const GameMove* move = player.getActiveMove();
    if (!player.isActiveInScene() || (state != FS_STANCE && state != FS_MOVING_AROUND)) {
        standStill();
        if (state == FS_ACTION && move && move->isComboMove())
            followUp(*move);
        return;
    }

    const FighterActor* enemy = nearestEnemy();
    if (const GameObject* pickup = wantedPickup(enemy ? std::abs(offsetOf(*enemy)) : W))
        walkTowards(offsetOf(*pickup));
    else if (enemy)
        engage(*enemy);
    else
        standStill();
}

void Brawler::standStill() {
    if (!std::exchange(_mIsWalking, false))
        return;
    _mThumbs.liftAll();
    _mThumbs.rest(1);
}

const FighterActor* Brawler::nearestEnemy() const {
    const FighterActor* nearest = nullptr;
    for (const FighterActor* fighter : _mGame.fighters()) {
        if (fighter == &_mGame.player() || fighter->isKnockedOut() || !fighter->isActiveInScene())
            continue;
        if (!nearest || std::abs(offsetOf(*fighter)) < std::abs(offsetOf(*nearest)))
            nearest = fighter;
    }
    return nearest;
}

const GameObject* Brawler::wantedPickup(double enemyDistance) const {
    const FighterActor& player = _mGame.player();
    const bool isThirsty = player.getHealthLevel() < THIRSTY_HEALTH_SHARE * player.getInitialHealthLevel();
    const std::pair<const char*, bool> wishes[] = {{"HealthDrink", isThirsty && enemyDistance > REACH},
                                                   {"BagOMoney", enemyDistance > SAFE_DISTANCE}};
    for (const auto& [kind, isWanted] : wishes) {
        if (!isWanted)
            continue;
        for (const GameObject* pickup : _mGame.context().scenes.BattleScene.getGameObjectWithNamePattern(kind))
            if (pickup->getPosition().x > 0 && pickup->getPosition().x < W)
                return pickup;
    }
    return nullptr;
}

double Brawler::offsetOf(const GameObject& object) const {
    return object.getPosition().x - _mGame.player().getPosition().x;
}

// Facing the edge of the screen, where a walk gets no further.
bool Brawler::isAtEdge() const {
    const double x = _mGame.player().getPosition().x;
    return faces(1) ? x > RIGHT_EDGE : x < LEFT_EDGE;
}

void Brawler::followUp(const GameMove& combo) {
    const FighterActor& player = _mGame.player();
    const GameMove* step = combo.getComboStepAfter(player._getPrevExecuteComboFollow());
    const FighterActor* enemy = nearestEnemy();
    if (!step || !player.getMoveQueue().empty() || !enemy || !faces(offsetOf(*enemy)) ||
        std::abs(offsetOf(*enemy)) > COMBO_RANGE)
        return;
    for (const JStickKeyCode& key : step->getInputCombination())
        tap({key.getActiveKey()});
}

void Brawler::engage(const FighterActor& enemy) {
    const double offset = offsetOf(enemy);
    const double distance = std::abs(offset);
    const bool isInDashRange = distance > COMBO_RANGE && distance < DASH_RANGE;

    if (faces(offset) && !_mIsWalking && hasFullRage(_mGame.player()) && distance < DASH_RANGE)
        tap({JS_TRI});
    else if (faces(offset) && !_mIsWalking && isInDashRange && oneIn(DASH_ODDS))
        tap({JS_RHT, JS_RHT});
    else if (faces(offset) && distance > REACH && distance < DASH_RANGE && isAtEdge())
        makeRoom();
    else if (!faces(offset) && distance < ROOM_TO_TURN)
        makeRoom();
    else if (!faces(offset) || distance > REACH)
        walkTowards(offset);
    else if (_mIsWalking)
        standStill();
    else if (distance < TOO_CLOSE && oneIn(2))
        oneIn(DASH_ODDS) ? makeRoom() : tap({JS_LFT, JS_LFT});
    else if (enemy.getFighterState() == FS_ACTION && oneIn(BLOCK_ODDS))
        block();
    else
        tap({oneIn(KICK_ODDS) ? JS_X : JS_O});
}

void Brawler::walkTowards(double offset) {
    const int key = faces(offset) ? JS_RHT : JS_LFT;
    if (_mIsWalking) {
        if (key == JS_LFT || _mGame.player().getFighterState() != FS_MOVING_AROUND)
            standStill();
        return;
    }
    _mIsWalking = true;
    _mThumbs.press(Thumbs::LEFT_THUMB, padKey(key));
    _mThumbs.rest(FIRST_STEP_TICKS);
}

void Brawler::makeRoom() {
    standStill();
    walkTowards(_mGame.player().forward(isAtEdge() ? -1 : 1).x);
    _mThumbs.rest(SIDESTEP_TICKS);
}

void Brawler::block() {
    _mThumbs.press(Thumbs::RIGHT_THUMB, padKey(JS_O));
    _mThumbs.press(Thumbs::LEFT_THUMB, padKey(JS_LFT));
    _mThumbs.rest(BLOCK_TICKS);
    _mThumbs.liftAll();
    _mThumbs.rest(1);
}

void Brawler::tap(std::initializer_list<int> keys) {
    _mThumbs.rest(_mChance.between(0, LONGEST_HESITATION));
    for (const int key : keys)
        _mThumbs.tap(key == JS_LFT || key == JS_RHT ? Thumbs::LEFT_THUMB : Thumbs::RIGHT_THUMB, padKey(key));
}

// As in a move's keys, JS_RHT is forwards and JS_LFT backwards.
const platform::DisplayObject& Brawler::padKey(int key) const {
    if (key == JS_TRI)
        return _mGame.battle()->headIcon()->getDisplayObject();
    if (key == JS_X || key == JS_O)
        return *_mGame.shown(key == JS_X ? "GamePad_X_KickBtnUI" : "GamePad_O_PunchBtnUI");
    const bool isRight = (key == JS_RHT) == (_mGame.player().getFacingDirection() == FACING_DIRECTION_RIGHT);
    return *_mGame.shown(isRight ? "GamePadRightBtnUI" : "GamePadLeftBtnUI");
}

} // namespace playtest
