/*
 * Checks who can hit whom, from where and with what effect, by staging fights in a Ring. The early
 * tests let real collisions decide and read the ring's list of hits; the finisher test skips
 * collisions and lands its hits by hand on chosen frames. Opponents stand idle unless a test
 * starts a move for them, so any other hit comes from the attacker under test. Moves of the player
 * go in through the pad where the input itself matters, and a new Ring is built for each case so
 * that health and positions never carry over.
 */
#include "tests/code/fighters/Ring.h"

#include "comvandrelengine/classes/core/FrameStep.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zorvane {
namespace {

using namespace vandrel;
using enum FighterId;

/// Calls `check` with each fighter that the given one can meet, on either side of it.
template <class Check>
void againstEveryone(FighterId id, Check check) {
    // A playable fighter meets the other playable ones and the minions; a minion would meet
    // playable ones only. The fighter itself is then taken out, since a ring is not meant to hold
    // the same one twice.
    std::vector<FighterId> rivals(PLAYABLE_FIGHTERS.begin(), PLAYABLE_FIGHTERS.end());
    if (isPlayable(id))
        rivals.insert(rivals.end(), MINIONS.begin(), MINIONS.end());
    std::erase(rivals, id);
    for (const FighterId rival : rivals)
        for (const FacingDirection facing : FACINGS) {
            SCOPED_TRACE(describe(id, facing) + " against " + describe(rival, opposite(facing)));
            check(rival, facing);
        }
}

bool lands(FighterId id, const char* move, FighterId rival, FacingDirection facing, double distance) {
    // The rival is the ring's player here and the attacker its opponent. The ring is built with
    // the opposite direction because addOpponent turns an opponent in front towards the player,
    // which leaves the attacker facing the way the caller asked.
    Ring ring(rival, opposite(facing));
    FighterActor& attacker = ring.addOpponent(id, distance);
    ring.start(attacker, move);
    ring.finishMove(attacker);
    // A reported hit is not enough: the blow must also have cost the player health.
    return !ring.hits.empty() && ring.player.getHealthLevel() < ring.player.getInitialHealthLevel();
}

void expectReach(FighterId id, const char* move) {
    for (const FighterId rival : PLAYABLE_FIGHTERS)
        for (const FacingDirection facing : FACINGS)
            for (const double distance : {90, 120, 150, 400})
                if (rival != id) {
                    // The distances 90, 120 and 150 must land and 400 must miss, so one comparison
                    // states both halves of the rule. A change that lengthens a reach to 400 fails
                    // here just as one that shortens it below 150 does.
                    EXPECT_EQ(lands(id, move, rival, facing, distance), distance < 400)
                        << move << " of " << describe(id, facing) << " on " << describe(rival) << " at " << distance;
                }
}

TEST(Blows, EveryEnemysPunchAndKickReachThePlayerCloseUpAndMissFromAfar) {
    for (const char* move : {"PUNCH", "KICK"}) {
        for (const FighterId id : PLAYABLE_FIGHTERS)
            expectReach(id, move);
        for (const FighterId id : MINIONS)
            expectReach(id, move);
    }
    expectReach(ZULU_WARRIOR, "JUMPKICK");
    expectReach(NIGERIA_WEMBARA, "SAMERSULTKICK");
}

TEST(Blows, ThePlayersPunchAndKickReachEveryEnemyCloseUpAndMissFromAfar) {
    for (const FighterId id : PLAYABLE_FIGHTERS)
        againstEveryone(id, [id](FighterId rival, FacingDirection facing) {
            for (const KeyCode key : {JS_O, JS_X})
                for (const double distance : {90, 120, 150, 400}) {
                    Ring ring(id, facing);
                    ring.addOpponent(rival, distance);
                    ring.tap(key);
                    ring.finishMove(ring.player);
                    EXPECT_EQ(!ring.hits.empty(), distance < 400) << "key " << key << " at " << distance;
                }
        });
}

// A blow knocks its victim dizzy, so a victim on the floor is on its feet again at once, its torso where it stands.
// Egypt strikes from so close that the torso would come up against his other limb and be struck a second time.
TEST(Blows, EgyptsPunchAndKickStrikeAFlooredVictimRightAgainstHimOnlyOnce) {
    for (const FighterId rival : PLAYABLE_FIGHTERS)
        for (const FacingDirection facing : FACINGS)
            for (const char* move : {"PUNCH", "KICK"})
                for (const double distance : {0, 10, 20, 30, 40})
                    if (rival != EGYPT_SEKHORA) {
                        Ring ring(rival, opposite(facing));
                        FighterActor& attacker = ring.addOpponent(EGYPT_SEKHORA, distance);
                        // The victim is put on the floor by hand before the attack starts, so the
                        // case does not depend on an earlier blow.
                        ring.player.playAnimation(KO_ANIMATION);
                        ring.player.setFighterState(FS_FALLING);
                        ring.start(attacker, move);
                        ring.finishMove(attacker);
                        // No hit at all also passes; the rule is just that the same move never
                        // strikes twice.
                        EXPECT_LE(ring.hits.size(), 1U) << move << " of " << describe(EGYPT_SEKHORA, facing) << " on "
                                                        << describe(rival) << " at " << distance;
                    }
}

struct Combo {
    FighterId id;
    const char* move;
    // True if the victim is out of play at the moment the combo ends. It is back in play after the
    // wait that follows, whichever value stands here.
    bool floorsAStandingVictim;
};

constexpr std::array COMBOS{
    Combo{GHANA_TESONA, "PUNCH", false},      Combo{GHANA_TESONA, "KICK", true},
    Combo{KENYA_LORUN_VARUTE, "PUNCH", true}, Combo{KENYA_LORUN_VARUTE, "KICK", false},
    Combo{SOUTH_AFRICA_TUVO, "PUNCH", true},  Combo{NIGERIA_WEMBARA, "PUNCH", true},
    Combo{NIGERIA_WEMBARA, "KICK", true},     Combo{EGYPT_SEKHORA, "PUNCH", true},
    Combo{EGYPT_SEKHORA, "KICK", true},       Combo{ETHOPIA_SAFARI, "PUNCH", false},
};

void expectEveryStepLanded(const Ring& ring, const GameMove& combo) {
    std::vector<const GameMove*> steps = combo.getComboMoveList();
    // The list holds the follow-up steps without the opening move, which has to land as well and
    // is put in front.
    steps.insert(steps.begin(), &combo);
    auto hit = ring.hits.begin();
    for (const GameMove* step : steps) {
        // The search for a step starts behind the hit that matched the step before. Hits A, A, B
        // therefore satisfy the steps A, B, while B, A does not: extra hits are allowed, a wrong
        // order is not.
        hit = std::ranges::find(hit, ring.hits.end(), step->getMoveAnimName(), &Hit::animation);
        ASSERT_NE(hit++, ring.hits.end()) << step->getMoveName() << " did not land";
    }
}

TEST(Combos, EachIsPlayedThroughThePadLandsEveryStepAndLeavesBothFightersFit) {
    for (const Combo& combo : COMBOS)
        againstEveryone(combo.id, [&combo](FighterId rival, FacingDirection facing) {
            SCOPED_TRACE(combo.move);
            Ring ring(combo.id, facing);
            FighterActor& victim = ring.addOpponent(rival, 150);
            ASSERT_TRUE(ring.playUpToLastStep(combo.move));
            ASSERT_TRUE(ring.finishMove(ring.player));
            expectEveryStepLanded(ring, *ring.player.getActorMoves().hasMove(combo.move));
            EXPECT_EQ(!victim.isActiveInScene(), combo.floorsAStandingVictim);
            // A combo may lift the fighter off the ground, as Egypt's does, so the end must bring
            // it back to the line exactly.
            EXPECT_DOUBLE_EQ(ring.player.getPosition().y, STANDING_LINE);

            // Long enough for a floored victim to get up, be given back to its agent and return to
            // its stance.
            ring.host.run(1100);
            EXPECT_TRUE(victim.isActiveInScene() && ring.agentOf(victim).isEnabled());
            EXPECT_EQ(victim.getFighterState(), FS_STANCE);
        });
}

TEST(Combos, GhanasFinisherFloorsAVictimThatIsCaughtInAMoveButNotOneThatBlocks) {
    for (const FacingDirection facing : FACINGS)
        for (const std::string move : {"WALK1", "BLOCK"}) {
            Ring ring(GHANA_TESONA, facing);
            // At 600 the victim is out of reach of the earlier steps, so its walk or block is not
            // broken off before the finisher.
            FighterActor& victim = ring.addOpponent(NIGERIA_WEMBARA, 600);
            ring.start(victim, move);
            ASSERT_TRUE(ring.playUpToLastStep("PUNCH"));
            // The victim faces the player, so its forward leads towards him. From 600 apart it
            // moves 600 - 150 = 450 and ends within reach.
            victim.translate(victim.forward(ring.distanceTo(victim) - 150));
            const double stood = victim.getPosition().x;

            ASSERT_TRUE(ring.host.runUntil([&] { return !ring.hits.empty(); }, 1000));
            EXPECT_EQ(victim.isActiveInScene(), move == "BLOCK");
            // A blocking victim is merely shoved 10 and stays in play; a walking one is floored
            // and sent 150.
            EXPECT_NEAR(std::abs(victim.getPosition().x - stood), move == "BLOCK" ? 10 : 150, 0.01);
        }
}

struct Finisher {
    FighterId id;
    const char* lastStep;
    int firstFrame; ///< The frames of the last step on which a hit finishes its victim.
    int lastFrame;
    // Zero means that the finisher leaves a knocked-out victim lying where it fell.
    double pushOfTheFallen; ///< How far a victim that the blow itself knocks out is sent all the same.
};

constexpr std::array FINISHERS{
    Finisher{GHANA_TESONA, "COMBOSEQUENCE5", 3, 7, 0},
    Finisher{KENYA_LORUN_VARUTE, "COMBOSEQ4", 1, 9, 170},
    Finisher{SOUTH_AFRICA_TUVO, "COMBOSEQ3", 5, 8, 300 * FRAME_STEP},
    Finisher{NIGERIA_WEMBARA, "COMBOSEQ3", 2, 8, 0},
    Finisher{EGYPT_SEKHORA, "COMBOSEQ3", 5, 5, 5 * 2500 * 2 * FRAME_STEP},
};

// Every victim is caught in a walk, which Ghana's finisher asks for.
TEST(Combos, EachFinisherActsOnItsOwnFramesAndOnlyKenyaAndEgyptFinishAVictimThatTheBlowKnockedOut) {
    // One victim waits for each possible frame. The assertion on the frame count below keeps the
    // index frame - 1 within these nine.
    constexpr int LONGEST_LAST_STEP = 9;
    for (const Finisher& finisher : FINISHERS)
        for (const FacingDirection facing : FACINGS) {
            SCOPED_TRACE(describe(finisher.id, facing));
            Ring ring(finisher.id, facing);
            std::vector<FighterActor*> victims;
            // Frame 1 gets the victim at 1300 and frame 9 the one at 3700, all far beyond the 400
            // at which blows miss, so that only landHit touches them.
            for (int frame = 1; frame <= LONGEST_LAST_STEP; ++frame)
                victims.push_back(&ring.addOpponent(MUMMY_WARRIOR, 1000 + 300 * frame));
            // Comes tenth in the list, at index 9, so it starts its walk with the others but is
            // never taken for a frame's victim.
            FighterActor& fallen = *victims.emplace_back(&ring.addOpponent(MUMMY_WARRIOR, 800));
            for (FighterActor* victim : victims)
                ring.start(*victim, "WALK1");
            ASSERT_TRUE(ring.playUpToLastStep("PUNCH"));
            ASSERT_TRUE(ring.player.isShowing(finisher.lastStep));

            const double ahead = ring.player.forward(1).x;
            const double stood = fallen.getPosition().x;
            const int frames = ring.player.getActiveAnimation().getFrameCount();
            ASSERT_LE(frames, LONGEST_LAST_STEP);
            for (int frame = 1; frame <= frames; ++frame) {
                // Frames are set by hand and no tick runs in between, so the step cannot move on
                // or end while its frames are tried.
                ring.player.setFrame(frame);
                FighterActor& victim = *victims[frame - 1];
                ring.landHit(ring.player, victim);
                EXPECT_EQ(!victim.isActiveInScene(), frame >= finisher.firstFrame && frame <= finisher.lastFrame)
                    << "frame " << frame;
                if (frame == finisher.firstFrame) {
                    // Health equal to the blow's damage makes landHit bring it to 0 and knock the
                    // victim out before the move's own effect runs, which is the case being
                    // tested.
                    fallen.setHealthLevel(ring.player.getActiveMove()->getDamageEffect());
                    ring.landHit(ring.player, fallen);
                }
            }

            ring.host.run(700);
            EXPECT_TRUE(fallen.isKnockedOut());
            // Multiplying by the sign of the attacker's facing makes a push away from him positive
            // on both sides, so one table serves either direction.
            EXPECT_NEAR((fallen.getPosition().x - stood) * ahead, finisher.pushOfTheFallen, 0.5);
        }
}

TEST(Combos, EgyptComesDownFromTheAirWhenKnockedDownOrOut) {
    for (const bool isKnockedOut : {false, true}) {
        Ring ring(EGYPT_SEKHORA);
        ASSERT_TRUE(ring.playUpToLastStep("PUNCH"));
        // Y grows downwards, so this asserts that he is more than 50 above the ground; without it
        // the landing below would prove nothing.
        ASSERT_LT(ring.player.getPosition().y, STANDING_LINE - 50);
        if (isKnockedOut)
            ring.player.knockOut();
        else
            ring.player.setActiveInScene(false);
        ring.host.tick();
        EXPECT_DOUBLE_EQ(ring.player.getPosition().y, STANDING_LINE);
    }
}

TEST(Dashes, EachFighterCoversItsOwnDistanceInAnUpdate) {
    const std::map<FighterId, double> forwards{{GHANA_TESONA, 32.5},      {KENYA_LORUN_VARUTE, 45.5},
                                               {SOUTH_AFRICA_TUVO, 45.5}, {NIGERIA_WEMBARA, 45.5},
                                               {EGYPT_SEKHORA, 45.5},     {ETHOPIA_SAFARI, 58.5}};
    for (const auto& [id, step] : forwards)
        for (const FacingDirection facing : FACINGS) {
            SCOPED_TRACE(describe(id, facing));
            Ring ring(id, facing);
            // The step back is a negative way forward: for a fighter facing right x changes by
            // -10, for one facing left by 10.
            for (const auto& [move, expected] : {std::pair{"DASHFRONT", step}, std::pair{"DASHBACK", -10.0}}) {
                const double start = ring.player.getPosition().x;
                ring.tapKeysOf(move);
                EXPECT_NEAR(ring.player.getPosition().x - start, ring.player.forward(expected).x, 0.01);
                ring.finishMove(ring.player);
            }
            // Counted over both dashes: the whoosh sounds for each of the two, the fighter's own
            // dash sound once in all.
            EXPECT_EQ(ring.host.timesPlayed("whoosh.ogg"), 2);
            EXPECT_EQ(ring.host.timesPlayed(id == ETHOPIA_SAFARI ? "safaridash.ogg" : "tesonnichargesound.ogg"), 1);
        }
}

} // namespace
} // namespace zorvane
