/*
 * Paces a stage from one call of update() a frame. The minions' decay moves on first, then fallen
 * ones return or the boss enters, then the standing minions are pulled back into reach, and last a
 * health drink may drop. Minions and boss come in by the same path, sendIn() and then
 * orderAttack(). The count of minions brought in decides between the two: below the quota minions
 * return, and at the quota the boss waits for the last of them to fall.
 */
#include "code/battle/BattleConflictGenerator.h"

#include "code/ai/AgentNames.h"
#include "code/battle/Enemies.h"
#include "code/battle/QelNarrativeText.h"

#include <algorithm>
#include <sstream>

namespace zorvane {

using namespace vandrel;

namespace {

/// A stage's quota is this many times its place in the run.
constexpr int MINIONS_PER_STAGE = 9;
constexpr double RETURNING_HEALTH = 500;

// Distances beyond the edges of the screen.
constexpr double MINION_ENTRY_MARGIN = 500;
constexpr double BOSS_ENTRY_MARGIN = 200;
constexpr double STRAY_ENTRY_MARGIN = 10;

constexpr double BOSS_LINE_DELAY = 2000;
constexpr double BOSS_LINE_SECONDS = 8;

constexpr double OVERLAP_DISTANCE = 6;
constexpr double OVERLAP_PUSH = 200;

constexpr double SPAWN_HEALTH_TIME = 60000;
/// So many levels of difficulty above the first double the wait for a drink.
constexpr double LEVELS_TO_DOUBLE_WAIT = 5;
constexpr double URGENT_HEALTH_SHARE = 0.2;
constexpr double THIRSTY_HEALTH_SHARE = 0.85;
constexpr int DRINK_ODDS = 5;
constexpr int DRINK_NUMBER = 2;
constexpr double DRINK_DISTANCE = 500;
constexpr double DRINK_HEIGHT = 0.75 * H;
constexpr double DRINK_LEFT_LIMIT = 10;
constexpr double DRINK_AT_LEFT_EDGE = 30;
constexpr double DRINK_AT_RIGHT_EDGE = W - 100;

// The margin is measured outwards: 500 gives x = -500 on the left and W + 500 on the right.
double beyondEdge(bool isLeft, double margin) {
    return isLeft ? -margin : W + margin;
}

// A fighter may have no active move, so that is tested before the name is read.
bool isInSuperMove(const FighterActor& fighter) {
    return fighter.getActiveMove() && fighter.getActiveMove()->getMoveName() == SUPER_MOVE;
}

/// On the other half of the screen.
double drinkPlaceFor(double playerX) {
    if (playerX <= W / 2)
        return playerX + DRINK_DISTANCE >= W ? DRINK_AT_RIGHT_EDGE : playerX + DRINK_DISTANCE;
    // From x = 505 on the right half the drink would land at 5, which is within the limit of 10,
    // so it goes to 30 instead.
    return playerX - DRINK_DISTANCE <= DRINK_LEFT_LIMIT ? DRINK_AT_LEFT_EDGE : playerX - DRINK_DISTANCE;
}

} // namespace

BattleConflictGenerator::BattleConflictGenerator(const BattleContext& battle, Collectable& pickups, Narrator& narrator,
                                                 FightBrake& brake)
    : _mBattle(battle), _mPickups(pickups), _mNarrator(narrator), _mBrake(brake),
      _mMaxNumberOfEnemies(MINIONS_PER_STAGE * battle.stageProgress), _mTimers(battle.timers()) {
    // The starting minions use up part of the quota: with 3 of them on stage 1, 6 of the 9 are
    // left to return. The boss is passed over, so it neither decays nor counts. boss() throws
    // until the boss is made, so it has to exist by now.
    for (FighterActor* enemy : battle.enemies()) {
        if (enemy == &battle.boss())
            continue;
        _mMinions.emplace_back(battle, *enemy);
        ++_mEnemyGenerationCount;
    }
}

void BattleConflictGenerator::update() {
    for (MinionDecay& decay : _mMinions)
        decay.update();
    sendReinforcements();
    for (const MinionDecay& decay : _mMinions)
        if (!decay.minion().isKnockedOut())
            keepWithinReach(decay.minion());
    if (isDrinkDue())
        dropDrink();
}

// The brake is otherwise released by the timer that speaks the line. Once that timer is cancelled,
// the release has to happen here, or the entrance would go on holding the fight.
void BattleConflictGenerator::cancelBossLine() {
    _mTimers.cancelAll();
    _mBrake.release(StopReason::BossEntrance);
}

// The quota is tested anew for each minion because bringBack() raises the count. If two are ready
// and one place is left, only the first returns.
void BattleConflictGenerator::sendReinforcements() {
    for (MinionDecay& decay : _mMinions)
        if (decay.isReadyToReturn() && _mEnemyGenerationCount < _mMaxNumberOfEnemies)
            bringBack(decay);

    const auto isDown = [](const MinionDecay& decay) { return decay.minion().isKnockedOut(); };
    // The boss waits for the player's super move to end, even when the quota is met and each
    // minion is down. The flag keeps this from running again on later frames.
    if (!_mStageBossActivated && _mEnemyGenerationCount >= _mMaxNumberOfEnemies &&
        std::ranges::all_of(_mMinions, isDown) && !isInSuperMove(_mBattle.player()))
        bringInBoss();
}

void BattleConflictGenerator::bringBack(MinionDecay& fallen) {
    FighterActor& minion = fallen.minion();
    fallen.reset();
    // The initial level is set as well as the current one, so the minion returns with full health,
    // 500 of 500, whatever it began the stage with.
    minion.setInitialHealthLevel(RETURNING_HEALTH);
    minion.setHealthLevel(RETURNING_HEALTH);
    const bool comesFromLeft = _mBattle.random().between(1, 2) == 2;
    sendIn(minion, {beyondEdge(comesFromLeft, MINION_ENTRY_MARGIN), STANDING_LINE});
    ++_mEnemyGenerationCount;
}

void BattleConflictGenerator::bringInBoss() {
    FighterActor& boss = _mBattle.boss();
    // The player's super moves have drained it even while it waited.
    boss.setHealthLevel(boss.getInitialHealthLevel() * entryHealthShare(_mBattle));
    // The boss enters from the side away from the player: a player on the right half meets it from
    // the left.
    const bool comesFromLeft = _mBattle.player().getPosition().x > W / 2;
    sendIn(boss, {beyondEdge(comesFromLeft, BOSS_ENTRY_MARGIN), STANDING_LINE});
    _mStageBossActivated = true;

    // Holds the fight until speakBossLine() runs 2000 ms later, or until cancelBossLine() is
    // called.
    _mBrake.apply(StopReason::BossEntrance);
    _mTimers.after(BOSS_LINE_DELAY, [this] { speakBossLine(); });

    std::ostringstream line;
    line << "Activating boss at position " << boss.getPosition().x << " , " << boss.getPosition().y;
    _mBattle.game.platform.console().print(line.str());
}

void BattleConflictGenerator::speakBossLine() {
    _mNarrator.playQelNarrative({.text = QelNarrativeScript::linesAbout(bossOf(_mBattle.stage)).boss,
                                 .secondsPerPage = BOSS_LINE_SECONDS,
                                 .pageLength = SCRIPT_PAGE_LENGTH});
    _mBrake.release(StopReason::BossEntrance);
}

void BattleConflictGenerator::sendIn(FighterActor& enemy, Vec2 position) {
    enemy.setPosition(position);
    enemy.setFighterState(FS_STANCE);
    enemy.getAnimationStateSet().showSprite();
    // This hides the sprites of its other sheets again. Its own update finds the stance paused and takes over.
    enemy.setActiveAnimation(STANCE_ANIMATION);
    orderAttack(enemy);
}

void BattleConflictGenerator::orderAttack(FighterActor& enemy) {
    AIObject& agent = agentOf(_mBattle, enemy);
    // The state is changed first, since the approach sequence is set on whichever state is
    // current.
    agent.changeState(offensiveStateNameOf(enemy));
    agent.getCurrentState()->changeSeqence(APPROACH_SEQUENCE);
    agent.enable(true);
    enemy.setActiveInScene(true);
}

// An attacker beyond the edge is left alone, as it may still be walking in from its entry place.
// One that is defending out there is told to attack and put 10 units outside the same edge, so
// that one at x = -300 starts again from -10.
void BattleConflictGenerator::keepWithinReach(FighterActor& minion) {
    const auto [x, y] = minion.getPosition();
    if ((isOffLeftEdge(x) || isOffRightEdge(x)) &&
        agentOf(_mBattle, minion).getCurrentState()->getName() == defensiveStateNameOf(minion)) {
        orderAttack(minion);
        minion.setPosition({beyondEdge(isOffLeftEdge(x), STRAY_ENTRY_MARGIN), y});
    }

    const FighterActor& player = _mBattle.player();
    // The position is read again because the step above may have changed it. A minion within 6
    // units is moved 200 units against the player's forward direction, so the two don't stand
    // inside each other.
    if (EngineMath::distance(minion.getPosition(), player.getPosition()) <= OVERLAP_DISTANCE)
        minion.translate(-player.forward(OVERLAP_PUSH));
}

// The tests run from the strictest down: a drink in the scene rules out another, the cheat skips
// both wait and health, and the wait comes before health.
bool BattleConflictGenerator::isDrinkDue() const {
    if (_mPickups.hasHealthDrink())
        return false;
    if (_mBattle.hasCheat(Cheat::LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED))
        return true;
    // An empty value means that no drink has started a wait yet. The value is kept in the tallies,
    // so a wait begun in one battle still counts in the next.
    if (const auto& notBefore = _mBattle.tallies.WaitTimeToNextSpawn;
        notBefore && !_mBattle.clock().hasPassed(0, *notBefore))
        return false;

    const double health = _mBattle.player().getHealthLevel();
    const double full = _mBattle.player().getInitialHealthLevel();
    // With full health of 100, a player at 20 gets a drink at once. At 50 it takes a draw of 2
    // from 1 to 5, made anew at each call, and above 85 there is none.
    return health <= URGENT_HEALTH_SHARE * full ||
           (health <= THIRSTY_HEALTH_SHARE * full && _mBattle.random().between(1, DRINK_ODDS) == DRINK_NUMBER);
}

void BattleConflictGenerator::dropDrink() {
    // Level 1 gives a stretch of 0 and a wait of 60000 ms, level 3 gives 0.4 and 84000 ms, and
    // level 6 gives 1 and 120000 ms.
    const double stretch = (_mBattle.game.settings.DifficultyLevel - 1) / LEVELS_TO_DOUBLE_WAIT;
    _mBattle.tallies.WaitTimeToNextSpawn = _mBattle.clock().now() + SPAWN_HEALTH_TIME * (1 + stretch);
    _mPickups.CreateHealthDrink({drinkPlaceFor(_mBattle.player().getPosition().x), DRINK_HEIGHT});
}

} // namespace zorvane
