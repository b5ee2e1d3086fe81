/*
 * Sets up a small arena with a real engine, one player and any number of opponents, and gives
 * tests the means to play moves in it. Each host frame calls runFrame, which resolves hits, reads
 * the pad and then runs the game logic; hits come back through onHitEventNotification into the
 * list that tests read. Moves start either from taps on the pad or directly through start, and run
 * on as the host's clock advances. Opponents get agents with idle states, so they do nothing that
 * a test has not asked for.
 */
#include "tests/code/fighters/Ring.h"

#include "code/ai/AgentNames.h"
#include "comvandrelengine/classes/core/FrameStep.h"

namespace zorvane {

using namespace vandrel;

namespace {

// The limit in milliseconds after which a wait for a move gives up and reports false.
constexpr double LONGEST_MOVE = 6000;
// Kept smaller than the 0.01 within which tests compare positions.
constexpr double NUDGE = 0.001;

class IdleState final : public AIState {
public:
    using AIState::AIState;
    void onBegin() override {}
    void onEnd() override {}
};

} // namespace

// The player is what setUp returns, and setUp already uses the engine, scene, battle and creator,
// so these must be constructed before it.
Ring::Ring(FighterId playerId, FacingDirection facing) : player(setUp(playerId)) {
    player.setFacingDirection(facing);
    addPad();
    engine.stateCaster.initialize(&player);
    engine.stateCaster.registerForHitEvent(*this);
    // Installed once the caster and the pad are ready, since the first tick already runs a frame
    // that uses both.
    engine.platform.setFrameListener([this] { runFrame(); });
    host.tick();
}

Ring::~Ring() {
    engine.stateCaster.finalize();
}

FighterActor& Ring::setUp(FighterId playerId) {
    engine.physics.configureEngine();
    engine.scenes.attachScroller();
    engine.ai.initialize();
    battle.Effects.loadBattleSounds();
    battle.RageDarkScreen = scene.getCell(SCENE_FORGROUND_LAYER).add<platform::Rectangle>(Vec2{W, H});
    battle.RageDarkScreen->setTint(platform::BLACK);
    creator.initialize(battle);
    return creator.CreateGameFighter(playerId, scene, ACTOR_CATEGORY);
}

void Ring::addPad() {
    std::vector<GamePadElement> elements;
    for (const KeyCode key : {JS_LFT, JS_RHT, JS_X, JS_O, JS_TRI}) {
        // The size does not matter, as taps are handed straight to onTouch without looking for
        // what lies under a point.
        _mPad[key] =
            &scene.addToUI(std::to_string(key), stage().add<platform::Rectangle>(Vec2{1, 1}), UIKind::Touchable);
        elements.push_back({_mPad[key], key});
    }
    engine.moveAnalyzer.initialize(std::move(elements), player);
}

void Ring::runFrame() {
    // The player is the caster's fixed first fighter and the others take turns as the second, so
    // opponents are tested against him but never against each other.
    for (FighterActor* fighter : creator._getAllFighters()) {
        engine.stateCaster.setFighter(2, *fighter);
        if (fighter != &player)
            engine.stateCaster.processFighterForStateCast();
    }
    engine.moveAnalyzer.analyzeMove();
    engine.frameListener.LogicMain();
}

void Ring::onHitEventNotification(Vec2, FighterActor& attacker, FighterActor& victim) {
    // The name is noted at once, because the attacker's animation may have changed by the time a
    // test looks.
    hits.push_back({attacker.getActiveAnimation().getName(), &victim});
    // The battle nudges every victim, which also puts its collision parts at their rest places.
    victim.translate(attacker.forward(NUDGE));
}

FighterActor& Ring::addOpponent(FighterId id, double distance) {
    FighterActor& opponent = creator.CreateGameFighter(id, scene, ENEMY_CATEGORY);
    // An opponent in front is turned towards the player. One behind him looks the same way as he
    // does, which also means towards him; at distance 0 it takes his direction too.
    opponent.setFacingDirection(distance > 0 ? opposite(player.getFacingDirection()) : player.getFacingDirection());
    opponent.translate(player.getPosition() + player.forward(distance) - opponent.getPosition());

    AIObject& agent =
        engine.ai.registerAIObject(std::make_unique<AIObject>(engine.ai, agentNameOf(opponent), opponent));
    // Both states exist under the names that the game uses, so that a change to either finds one.
    for (const std::string& state : {offensiveStateNameOf(opponent), defensiveStateNameOf(opponent)})
        agent.addState(std::make_unique<IdleState>(state, agent));
    agent.changeState(defensiveStateNameOf(opponent));
    host.tick(3);
    return opponent;
}

double Ring::distanceTo(const FighterActor& fighter) const {
    // Positive in front of the player and negative behind. For one at 500 facing left, a fighter
    // at 350 gives (350 - 500) * -1 = 150.
    return (fighter.getPosition().x - player.getPosition().x) * player.forward(1).x;
}

AIObject& Ring::agentOf(const FighterActor& fighter) const {
    return *engine.ai.getAIObject(agentNameOf(fighter));
}

void Ring::tap(KeyCode key) {
    // Key sequences are written for a fighter facing right. For one facing left the two directions
    // change places, so JS_RHT still means forwards.
    if (player.getFacingDirection() == FACING_DIRECTION_LEFT && (key == JS_LFT || key == JS_RHT))
        key = key == JS_LFT ? JS_RHT : JS_LFT;
    // Press and release each get a frame of their own, so that the analyzer sees them one after
    // the other.
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        _mPad.at(key)->onTouch({.phase = phase});
        host.tick();
    }
}

void Ring::tapKeysOf(std::string_view move) {
    for (const JStickKeyCode& key : player.getActorMoves().hasMove(move)->getInputCombination())
        tap(static_cast<KeyCode>(key.getActiveKey()));
}

bool Ring::playUpToLastStep(std::string_view combo) {
    tapKeysOf(combo);
    for (const GameMove* step : player.getActorMoves().hasMove(combo)->getComboMoveList()) {
        tapKeysOf(step->getMoveName());
        // The follow-up's keys are in; this waits until the player has taken it up, since the next
        // step's keys must not come sooner. On return the last step has just begun, and finishMove
        // is needed to see it through.
        if (!host.runUntil([&] { return player._getPrevExecuteComboFollow() == step->getMoveName(); }, LONGEST_MOVE))
            return false;
    }
    return true;
}

void Ring::start(FighterActor& fighter, std::string_view name) {
    const GameMove& move = *fighter.getActorMoves().hasMove(name);
    // Gives the fighter the dexterity that the move asks for, so that it is not held back for lack
    // of it.
    fighter.increaseDexterityLevel(move.getLeastDexterityLevel());
    fighter.addToMoveQueue(move);
    host.tick();
}

bool Ring::finishMove(const FighterActor& fighter) {
    return host.runUntil([&] { return !fighter.getActiveMove(); }, LONGEST_MOVE);
}

void Ring::landHit(FighterActor& attacker, FighterActor& victim) {
    // Needs a move in progress. The order is that of a real hit: damage, dizziness, a knock-out if
    // health is gone, and the move's own effect last, so that the effect can tell a knocked-out
    // victim from a dizzy one. It does not itself add to hits.
    const GameMove& move = *attacker.getActiveMove();
    victim.decreaseHealthLevel(move.getDamageEffect());
    victim.playAnimation(DIZZY_ANIMATION);
    victim.setFighterState(FS_DIZZY);
    if (victim.getHealthLevel() == 0)
        victim.knockOut();
    move.run(FRAME_STEP, attacker, &victim);
}

void Ring::bringBack(FighterActor& fighter) {
    fighter.setPosition({-500, STANDING_LINE});
    fighter.setFighterState(FS_STANCE);
    fighter.setHealthLevel(fighter.getInitialHealthLevel());
    fighter.setActiveInScene(true);
    // A fall disables the agent as well, so putting the fighter back into play is not enough.
    agentOf(fighter).enable(true);
}

bool Ring::isOnTheAttack(const FighterActor& fighter) const {
    const AIObject& agent = agentOf(fighter);
    // False for a fighter that is down or whose agent is off, whatever state that agent was left
    // in.
    return fighter.isActiveInScene() && agent.isEnabled() &&
           agent.getCurrentState()->getName() == offensiveStateNameOf(fighter);
}

std::string describe(FighterId id, FacingDirection facing) {
    return "fighter " + std::to_string(static_cast<int>(id)) +
           (facing == FACING_DIRECTION_RIGHT ? " facing right" : " facing left");
}

} // namespace zorvane
