/*
 * Creates the minions and the boss of a stage, and gives each an AI agent whose states are linked
 * by conditions on health, distance and luck. Creation runs in a fixed pattern: make the fighter,
 * move it, add its shadow, wire its agent, scale its health. The conditions live in Nerve, which
 * reads both fighters afresh at each check, so health may be scaled after the wiring. Agents are
 * registered under a name derived from the fighter, and agentOf finds them again by that name.
 */
#include "code/battle/Enemies.h"

#include "code/ai/AgentNames.h"
#include "code/ai/BossFighterStates.h"
#include "code/ai/NPCFighterStates.h"
#include "code/battle/RunOrder.h"
#include "code/battle/Scenery.h"

namespace zorvane {

using namespace vandrel;

namespace {

struct MinionPlace {
    FacingDirection facing;
    double shift; ///< From where every fighter is made.
};

// Matched by index with a row of MINION_KINDS. The second minion is put W + 1000 to the right of
// the first.
constexpr std::array<MinionPlace, MINIONS_ON_STAGE> MINION_PLACES{
    {{FACING_DIRECTION_RIGHT, -500}, {FACING_DIRECTION_LEFT, W + 500}, {FACING_DIRECTION_RIGHT, -5000}}};

using enum FighterId;

/// By stage.
constexpr std::array<std::array<FighterId, MINIONS_ON_STAGE>, STAGES.size()> MINION_KINDS{{
    {NAIJA_NINJA_WARRIOR, NAIJA_NINJA_WARRIOR, NAIJA_NINJA_WARRIOR},
    {ASHANTI_WARRIOR, ASHANTI_WARRIOR, ASHANTI_WARRIOR},
    {MASAI_WARRIOR, MASAI_WARRIOR, MASAI_WARRIOR},
    {MUMMY_WARRIOR, MUMMY_WARRIOR, MUMMY_WARRIOR},
    {ZULU_WARRIOR, ZULU_WARRIOR, ZULU_WARRIOR},
    {ZULU_WARRIOR, NAIJA_NINJA_WARRIOR, NAIJA_NINJA_WARRIOR},
}};

constexpr double MINION_SHADOW_SCALE = 0.75;
constexpr double BOSS_SHADOW_SCALE = 0.65;
constexpr double BOSS_WAITING_SHIFT = 50000;

constexpr double THREAT_DISTANCE = 200;
constexpr double SAFE_DISTANCE = 500;
constexpr double WOUNDED_FROM_SHARE = 0.1;
constexpr double WOUNDED_TO_SHARE = 0.35;
// Lies inside the wounded range of 0.1 to 0.35, so a boss that fails may still be bold.
constexpr double BOSS_BOLD_ABOVE_SHARE = 0.25;
constexpr platform::Color WOUNDED_TINT{1, 0.4, 0.4};

constexpr int MINION_RALLY_ODDS = 500;
constexpr int MINION_RALLY_NUMBER = 3;
constexpr int BOSS_RETHINK_ODDS = 30;
constexpr int BOSS_RALLY_ODDS = 10;

/// The conditions on which an enemy changes its state. Some of them act as they pass.
struct Nerve {
    // References, so a copy of Nerve in a transition still sees the live fighters, and both must
    // outlive the agent's transitions.
    FighterActor& enemy;
    FighterActor& player;

    double healthShare() const { return enemy.getHealthLevel() / enemy.getInitialHealthLevel(); }
    double distanceSqr() const { return EngineMath::distanceSqr(enemy.getPosition(), player.getPosition()); }
    bool isOffScreen() const { return isOffLeftEdge(enemy.getPosition().x) || isOffRightEdge(enemy.getPosition().x); }

    /// A boss right on the threshold hesitates until it is hit, so it must not do that where nobody can hit it.
    bool isBold() const {
        return healthShare() > BOSS_BOLD_ABOVE_SHARE || (healthShare() == BOSS_BOLD_ABOVE_SHARE && isOffScreen());
    }

    /// Wounded and close to the player. It shows in the enemy's colour.
    bool fails() const {
        const double health = enemy.getHealthLevel();
        const double full = enemy.getInitialHealthLevel();
        // Both ends of the range count as wounded. With a full health of 100, an enemy fails from
        // 10 to 35 while within 200 of the player; below 10 it no longer fails.
        if (distanceSqr() > THREAT_DISTANCE * THREAT_DISTANCE || health > WOUNDED_TO_SHARE * full ||
            health < WOUNDED_FROM_SHARE * full)
            return false;
        enemy.getDisplayObject().setTint(WOUNDED_TINT);
        return true;
    }

    /// Far from the player, lucky, or off the screen. What health is left counts as full from then on.
    bool returns(const std::function<bool()>& isLucky) const {
        // Luck is tried only when the enemy is nearer than SAFE_DISTANCE, and the screen's edge
        // only when luck has failed too.
        if (distanceSqr() < SAFE_DISTANCE * SAFE_DISTANCE && !isLucky() && !isOffScreen())
            return false;
        // Resets the scale that the other conditions use. An enemy that returns with 30 of 100 now
        // has a share of 1, and fails next between 3 and 10.5. Call this only to decide a
        // transition, never just to look.
        enemy.setInitialHealthLevel(enemy.getHealthLevel());
        return true;
    }
};

AIEnvironment environmentOf(const BattleContext& battle) {
    return {battle.random(), battle.game.platform.console(), battle.game.settings.DifficultyLevel};
}

// Registers the agent under agentNameOf(enemy), the key that agentOf looks up later.
AIObject& addAgent(const BattleContext& battle, FighterActor& enemy) {
    AISystem& ai = battle.engine().ai;
    return ai.registerAIObject(std::make_unique<AIObject>(ai, agentNameOf(enemy), enemy));
}

template <class State>
AIState& addState(const BattleContext& battle, AIObject& agent, std::string name) {
    return agent.addState(std::make_unique<State>(std::move(name), battle.player(), agent, environmentOf(battle)));
}

void wireMinion(const BattleContext& battle, FighterActor& minion) {
    AIObject& agent = addAgent(battle, minion);
    AIState& offensive = addState<NPCOffensiveState>(battle, agent, offensiveStateNameOf(minion));
    AIState& defensive = addState<NPCDefensiveState>(battle, agent, defensiveStateNameOf(minion));

    const Nerve nerve{minion, battle.player()};
    offensive.spawnTransition(defensive, [nerve] { return nerve.fails(); });
    // The generator is held by reference, so it must outlive the agent. Luck means drawing one
    // given number from 1 to 500.
    defensive.spawnTransition(offensive, [nerve, &random = battle.random()] {
        return nerve.returns([&] { return random.between(1, MINION_RALLY_ODDS) == MINION_RALLY_NUMBER; });
    });
    agent.changeState(offensive.getName());
}

void wireBoss(const BattleContext& battle, FighterActor& boss) {
    AIObject& agent = addAgent(battle, boss);
    AIState& cognitive = addState<BossCognitiveState>(battle, agent, cognitiveStateNameOf(boss));
    AIState& offensive = addState<BossOffensiveState>(battle, agent, offensiveStateNameOf(boss));
    AIState& defensive = addState<BossDefensiveState>(battle, agent, defensiveStateNameOf(boss));

    const Nerve nerve{boss, battle.player()};
    // Makes a condition for the given odds. The inner lambda copies what it needs, as it outlives
    // this call.
    const auto nerveReturns = [nerve, environment = environmentOf(battle)](int odds) {
        return [=] { return nerve.returns([&] { return environment.roll(odds); }); };
    };
    // The cognitive state is a crossroads: above a share of 0.25 the boss attacks, below it
    // defends. At exactly 0.25 neither condition holds on screen, and the boss stays here.
    cognitive.spawnTransition(offensive, [nerve] { return nerve.isBold(); });
    cognitive.spawnTransition(defensive, [nerve] { return nerve.healthShare() < BOSS_BOLD_ABOVE_SHARE; });
    // A boss that fails at 0.3 is sent back to attack by the cognitive state, while one at 0.2
    // goes on to defend.
    offensive.spawnTransition(cognitive,
                              [nerve] { return nerve.enemy.getFighterState() == FS_DIZZY || nerve.fails(); });
    // Whichever way the boss returns, its share is 1 afterwards, so the cognitive state would lead
    // it on to attack.
    defensive.spawnTransition(cognitive, nerveReturns(BOSS_RETHINK_ODDS));
    defensive.spawnTransition(offensive, nerveReturns(BOSS_RALLY_ODDS));
    agent.changeState(cognitive.getName());
    // The agent rests along with the boss, which is created out of play.
    agent.enable(false);
}

void scaleHealth(const BattleContext& battle, FighterActor& enemy, double share) {
    const double base = enemy.getInitialHealthLevel();
    // Progress 1 adds nothing, and each further stage adds base / STAGES_IN_A_RUN. Multiplying by
    // base first keeps the division in floating point.
    const double health = share * (base + base * (battle.stageProgress - 1) / STAGES_IN_A_RUN);
    // Full and current health are set alike, so the enemy starts with a share of 1 even when the
    // cheat has halved both.
    enemy.setInitialHealthLevel(health);
    enemy.setHealthLevel(health);
}

} // namespace

void createMinions(const BattleContext& battle) {
    // Stage 1 takes row 0. A stage outside the table makes at() throw, 0 included, because the
    // unsigned index wraps round.
    const auto& kinds = MINION_KINDS.at(static_cast<std::size_t>(battle.stage) - 1);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        FighterActor& minion = battle.fighters.CreateGameFighter(kinds[i], battle.scene, ENEMY_CATEGORY);
        minion.setFacingDirection(MINION_PLACES[i].facing);
        minion.translate({MINION_PLACES[i].shift, 0});
        addShadow(battle, "Minion" + std::to_string(i + 1) + "Shadow", minion, MINION_SHADOW_SCALE);
        wireMinion(battle, minion);
        scaleHealth(battle, minion, entryHealthShare(battle));
    }
}

FighterActor& createStageBoss(const BattleContext& battle) {
    FighterActor& boss = battle.fighters.CreateGameFighter(bossOf(battle.stage), battle.scene, ENEMY_CATEGORY);
    boss.translate({BOSS_WAITING_SHIFT, 0});
    boss.setActiveInScene(false);
    addShadow(battle, boss.getName() + "BossShadow", boss, BOSS_SHADOW_SCALE);
    wireBoss(battle, boss);
    // The share is 1 here, so entryHealthShare is not applied to the boss at its creation.
    scaleHealth(battle, boss, 1);
    boss.setDexterityLevel(boss.getMaxDexterityLevel());
    return boss;
}

// The enemy must already have been wired, since the result of the lookup is dereferenced
// unchecked.
AIObject& agentOf(const BattleContext& battle, const FighterActor& enemy) {
    return *battle.engine().ai.getAIObject(agentNameOf(enemy));
}

double entryHealthShare(const BattleContext& battle) {
    return battle.hasCheat(Cheat::ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED) ? 0.5 : 1;
}

} // namespace zorvane
