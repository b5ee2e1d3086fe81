/*
 * Tests the making of fighters: their names, order, sides, collision bits and sprite scales, and
 * what stays behind when making one fails. The Ring has already made the player through the same
 * creator, so lists start with that fighter unless it is left out. Minion names carry a running
 * number that outlives a battle, and several checks read that number to see whether a fighter was
 * counted.
 */
#include "tests/code/fighters/Ring.h"
#include "tests/support/ExpectError.h"

#include <gmock/gmock.h>

namespace zorvane {
namespace {

using namespace vandrel;
using enum FighterId;
using testing::ElementsAre;

std::vector<std::string> namesOf(const std::vector<FighterActor*>& fighters) {
    std::vector<std::string> names;
    for (const FighterActor* fighter : fighters)
        names.push_back(fighter->getName());
    return names;
}

TEST(FighterCreator, ListsFightersInTheOrderOfTheirMaking) {
    Ring ring(GHANA_TESONA);
    // The fighters are taken out of play as they are made, which must not take them off the
    // creator's list.
    for (const FighterId id : {ZULU_WARRIOR, NAIJA_NINJA_WARRIOR, NAIJA_NINJA_WARRIOR, ETHOPIA_SAFARI})
        ring.addOpponent(id, 400).setActiveInScene(false);

    EXPECT_THAT(namesOf(ring.creator.getFightersButThisReference(ring.player)),
                ElementsAre("ZuluWarrior1", "NaijaNinjaWarrior1", "NaijaNinjaWarrior2", "Safari"));
    EXPECT_THAT(namesOf(ring.creator.getFightersWithNamePattern("Ninja")),
                ElementsAre("NaijaNinjaWarrior1", "NaijaNinjaWarrior2"));
}

TEST(FighterCreator, TheNextBattleHasFreshFightersAndMinionsGoOnBeingNumbered) {
    Ring ring(GHANA_TESONA);
    ring.addOpponent(ASHANTI_WARRIOR, 400);
    ring.player.setHealthLevel(1);
    // Ends the battle in order: the creator lets go of its fighters, then the scene is cleared,
    // and only then is the creator initialized again. From here on the test uses the new fighter
    // and no longer ring.player, which belonged to the first battle.
    ring.creator.finalize();
    ring.scene.clearScene();
    EXPECT_TRUE(ring.creator._getAllFighters().empty());

    ring.creator.initialize(ring.battle);
    const FighterActor& again = ring.creator.CreateGameFighter(GHANA_TESONA, ring.scene, ACTOR_CATEGORY);
    ring.creator.CreateGameFighter(ASHANTI_WARRIOR, ring.scene, ENEMY_CATEGORY);
    // The old player was left with 1 health, so 700 shows that nothing was carried over. The new
    // one stands at x = 0.55 * 960 = 528.
    EXPECT_EQ(again.getHealthLevel(), 700);
    EXPECT_EQ(again.getPosition(), (Vec2{0.55 * 960, 608}));
    EXPECT_THAT(namesOf(ring.creator._getAllFighters()), ElementsAre("KobalTesonni", "AshantiWarrior2"));
}

TEST(FighterCreator, PartsMeetTheOtherSideAndOnlyThePlayersTorsoMeetsPickups) {
    Ring ring(GHANA_TESONA);
    const FighterActor& boss = ring.addOpponent(KENYA_LORUN_VARUTE, 400);
    // A minion made in the player's category stands on his side, so its parts look for enemies as
    // his do.
    const FighterActor& minion = ring.creator.CreateGameFighter(MUMMY_WARRIOR, ring.scene, ACTOR_CATEGORY);
    const auto bitsOf = [](const FighterActor& fighter) {
        // The first number is the side the torso belongs to; the next three are what the arm,
        // torso and foot collide with.
        std::vector<int> bits{fighter.getCollisionPart(EP_TORSO)->getCategoryBit()};
        for (const EffectPart slot : {EP_ARM, EP_TORSO, EP_FOOT})
            bits.push_back(fighter.getCollisionPart(slot)->getCollisionBit());
        return bits;
    };
    // The player is of category 2 and meets category 1. His torso's 13 is 8 + 4 + 1: the enemies'
    // bit and two more that his arm and foot lack.
    EXPECT_THAT(bitsOf(ring.player), ElementsAre(2, 1, 13, 1));
    EXPECT_THAT(bitsOf(boss), ElementsAre(1, 2, 2, 2));
    EXPECT_THAT(bitsOf(minion), ElementsAre(2, 1, 1, 1));
    EXPECT_EQ(boss.getMaxDexterityLevel(), 50);
    EXPECT_EQ(minion.getMaxDexterityLevel(), 0);
}

TEST(FighterCreator, EachSheetOfAFighterHasItsOwnSizeAndTurnsWithTheFighter) {
    Ring ring(EGYPT_SEKHORA, FACING_DIRECTION_LEFT);
    const auto spriteOf = [&](const char* name) { return ring.player.hasAnimationWithName(name)->getSprite(); };
    EXPECT_EQ(spriteOf("STANCE")->scale(), (Vec2{1.5, 1.5}));
    // For a fighter facing left this sheet is mirrored, by a negative x scale, while the other two
    // are not. The direction is thus settled sheet by sheet, and y stays positive.
    EXPECT_EQ(spriteOf("COMBOSEQ2")->scale(), (Vec2{-1.85, 1.85}));
    EXPECT_EQ(spriteOf("SUPERMOVE")->scale(), (Vec2{10, 10}));
    EXPECT_EQ(spriteOf("SUPERMOVE")->anchor(), (Vec2{0.5, 0.85}));
}

TEST(FighterCreator, AFighterThatCannotBeMadeIsNeitherListedNorCounted) {
    Ring ring(GHANA_TESONA);
    // A second engine with its own scene, so that a fighter can be asked for in a scene that is
    // not this creator's.
    support::TestEngine elsewhere;
    const auto create = [&](FighterId id, Scene& scene) { ring.creator.CreateGameFighter(id, scene, ENEMY_CATEGORY); };
    // Both Egypt and Nigeria fail for want of this one sheet, though each reports it with a
    // message of its own.
    ring.host.loseAsset("game_assets/spritesheets/fighterscombo_animsheet.png");

    EXPECT_ERROR(create(FighterId{7}, ring.scene),
                 "FighterCreator.CreateGameFighterException: Unable to create fighter instance. ID: 7");
    // The player is already a GHANA_TESONA, and a second one is refused.
    EXPECT_ERROR(create(GHANA_TESONA, ring.scene),
                 "FighterActor:setCollisionPartException: Unable to set collision part for fighter KobalTesonni");
    EXPECT_ERROR(create(MASAI_WARRIOR, elsewhere.scene),
                 "MasaiWarriorFighterCreateException: Unable to create masai warrior character!");
    EXPECT_ERROR(create(EGYPT_SEKHORA, ring.scene),
                 "SekhoranFighterCreateException: Unable to create sekhoran character!");
    EXPECT_ERROR(create(NIGERIA_WEMBARA, ring.scene),
                 "AnimationStateException: Unable to create image-sheet. check parameter");

    // The failed attempt in the other scene must not have used up a number, so this warrior is
    // still MasaiWarrior1.
    create(MASAI_WARRIOR, ring.scene);
    EXPECT_THAT(namesOf(ring.creator._getAllFighters()), ElementsAre("KobalTesonni", "MasaiWarrior1"));
}

TEST(FighterCreator, TheEndOfAnyFightersMoveEmptiesThePadsBuffer) {
    Ring ring(GHANA_TESONA);
    FighterActor& zulu = ring.addOpponent(ZULU_WARRIOR, 400);
    ring.start(zulu, "PUNCH");
    ring.tap(JS_RHT);
    // One direction alone starts no move and waits in the buffer. The end of the minion's punch,
    // not one of the player's, is what empties it.
    EXPECT_EQ(ring.engine.moveAnalyzer.getInputs().size(), 1);
    ring.finishMove(zulu);
    EXPECT_TRUE(ring.engine.moveAnalyzer.getInputs().empty());
    EXPECT_EQ(ring.host.timesPlayed("monsterattack.ogg"), 1);
}

} // namespace
} // namespace zorvane
