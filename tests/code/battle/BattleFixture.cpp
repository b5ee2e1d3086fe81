/*
 * Leads a headless game to a chosen point of a battle and hands out its fighters, agents and
 * pickups. The steps build on one another: loading leads to the fight, the fight to the boss, and
 * felling the boss to the next stage. Waiting is done by running the host until a condition holds,
 * and some conditions also act on the game at each check. A wait that runs out throws.
 */
#include "tests/code/battle/BattleFixture.h"

#include "code/ai/AgentNames.h"

#include <stdexcept>

namespace zorvane {

using namespace vandrel;

namespace {

// Throws because a fatal assertion of GoogleTest only leaves the function it stands in, whereas an
// exception ends the test from any depth and also works in helpers that return a value.
void require(bool hasHappened, const std::string& what) {
    if (!hasHappened)
        throw std::runtime_error("Waited in vain for " + what);
}

} // namespace

// The host is declared before the driver, so it is already built when the driver receives it.
BattleFixture::BattleFixture() : driver(std::in_place, host, support::GameDriver::fullRoster()) {}

void BattleFixture::loadBattle(FighterId fighter, const std::string& cheatCode) {
    driver->pressFight(fighter, cheatCode);
    driver->runUntilScreen(screens::BATTLE);
}

void BattleFixture::startFight(FighterId fighter, const std::string& cheatCode) {
    loadBattle(fighter, cheatCode);
    runUntilPhase(BattlePhase::Fight);
    driver->tap("SkipNarrativeUIButton");
}

void BattleFixture::startQuietFight(FighterId fighter, const std::string& cheatCode) {
    startFight(fighter, cheatCode);
    // The first minion goes to 11,000, the next to 12,000 and so on, so that they stand far from
    // the player and from each other.
    double x = 10'000;
    for (FighterActor* minion : minions()) {
        agentOf(*minion).enable(false);
        minion->setPosition({x += 1000, STANDING_LINE});
        minion->pauseAnimation();
    }
    host.tick(2);
}

void BattleFixture::runUntilPhase(BattlePhase phase, double milliseconds) {
    const auto hasCome = [&] {
        // Looked up at every check, since there may be no battle yet or a new one may have taken
        // its place.
        const Battle* running = driver->game().battleScreen().battle();
        return running && running->phase() == phase;
    };
    require(host.runUntil(hasCome, milliseconds), "phase " + std::to_string(static_cast<int>(phase)));
}

void BattleFixture::runUntilNextFight() {
    // Waiting for Fight alone would succeed at once, because the present battle is normally still
    // in that phase.
    runUntilPhase(BattlePhase::Hold);
    runUntilPhase(BattlePhase::Fight);
}

void BattleFixture::clearMinions() {
    const auto fellMinions = [this] {
        // Felled again at every check, because minions come back and the boss enters only after
        // enough of them have fallen.
        for (FighterActor* minion : minions())
            fell(*minion);
        return battle().hasBossEntered();
    };
    require(host.runUntil(fellMinions, 120'000), "the boss");
}

void BattleFixture::meetBoss() {
    clearMinions();
    // The line starts some time after the boss enters, and the tap has to wait until it is under
    // way.
    require(host.runUntil([this] { return !battle().isQelNarrativeComplete(); }, 3000), "the boss line");
    driver->tap("SkipNarrativeUIButton");
}

void BattleFixture::advanceToStage(int progress) {
    // One stage is won per round. Nothing happens if the battle has already come that far.
    while (battle().stageProgress() < progress) {
        meetBoss();
        fell(boss());
        runUntilNextFight();
    }
}

void BattleFixture::fell(FighterActor& fighter) {
    fighter.setHealthLevel(0);
    fighter.knockOut();
}

void BattleFixture::landBlow(FighterActor& attacker, std::string_view move, FighterActor& victim) {
    // One of the two must be the player, who stays put while the other is set 150 in front, face
    // to face. That one gets its old position back afterwards, but not its old facing.
    FighterActor& enemy = &attacker == &player() ? victim : attacker;
    const Vec2 home = enemy.getPosition();
    enemy.setPosition(player().getPosition() + player().forward(150));
    enemy.setFacingDirection(opposite(player().getFacingDirection()));
    host.tick(2);

    const int hitsBefore = host.timesPlayed("/hit.ogg");
    attacker.addToMoveQueue(*attacker.getActorMoves().hasMove(move));
    require(host.runUntil([&] { return host.timesPlayed("/hit.ogg") > hitsBefore; }, 2000), "the blow");
    enemy.setPosition(home);
}

void BattleFixture::press(platform::Key key) {
    hold(key);
    host.tick();
    letGo(key);
    host.tick();
}

const Battle& BattleFixture::battle() {
    const Battle* running = driver->game().battleScreen().battle();
    require(running, "a battle on " + driver->screen());
    return *running;
}

std::vector<FighterActor*> BattleFixture::minions() {
    std::vector<FighterActor*> enemies = battle().fighters().getFightersButThisReference(player());
    // The boss is among the fighters even before it has entered, so it is taken out by hand.
    std::erase(enemies, &boss());
    return enemies;
}

AIObject& BattleFixture::agentOf(const FighterActor& enemy) {
    return *game().engine.ai.getAIObject(agentNameOf(enemy));
}

GameObject* BattleFixture::pickup(std::string_view name) {
    const std::vector<GameObject*> found = scene().getGameObjectWithNamePattern(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> BattleFixture::textsOf(std::string_view element) {
    return shownTexts(driver->element(element).getDisplayObject());
}

// A hidden object hides everything beneath it. Groups are searched depth first in the order of
// their children, and an object that is neither text nor group adds nothing.
std::vector<std::string> shownTexts(const platform::DisplayObject& object) {
    if (!object.isVisible())
        return {};
    if (const auto* text = dynamic_cast<const platform::Text*>(&object))
        return {text->text()};
    std::vector<std::string> texts;
    if (const auto* group = dynamic_cast<const platform::Group*>(&object))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            std::ranges::move(shownTexts(group->child(i)), std::back_inserter(texts));
    return texts;
}

} // namespace zorvane
