/*
 * Plays real fights in a headless host and checks what hits, rage, cheats, pickups and walking do
 * to the fighters, the HUD and the stage. A test starts a fight through the shared fixture, sets
 * positions and levels by hand, causes one event with a key, a tap or landBlow, and lets game time
 * pass with host.run before it reads the result. The margins around those run times are part of
 * the check. Fight reads bars and counters as they are drawn, while Walk watches the stage's
 * scrolling on every frame.
 */
#include "code/ai/AgentNames.h"
#include "code/sheets/GlobalSheet.h"
#include "code/sheets/StageSheets.h"
#include "code/shell/SaveFile.h"
#include "tests/code/battle/BattleFixture.h"

namespace zorvane {
namespace {

using namespace vandrel;
using platform::Key;
using testing::ElementsAre;

class Fight : public BattleFixture {
protected:
    // Looks through the bar group's direct children for the image with this sheet frame. The loop
    // has no end of its own, so the frame asked for must be among them.
    const platform::Image& hudImage(int frame) {
        const auto& bars = dynamic_cast<platform::Group&>(driver->element("PlayerFighterHealthBar").getDisplayObject());
        for (std::size_t i = 0;; ++i)
            if (const auto* image = dynamic_cast<platform::Image*>(&bars.child(i)); image && image->frame() == frame)
                return *image;
    }
    // Compares the drawn width with the frame's full width in the sheet, so a rage of 9 out of 50
    // reads as 0.18.
    double shownShare(int frame) { return hudImage(frame).width() / GlobalSheetOptions.frame(frame).width; }
    // Zero while the stage is at rest; a shake shows as any other value.
    double groundOffset() { return scene().getLayerTileManager(SCENE_FORGROUND_LAYER)->getRootLayer().y(); }

    /// Taps the punch key at a victim who is kept standing in front, until the counter shows something new.
    std::string nextComboCount(FighterActor& victim) {
        // A hidden counter reads as an empty string, so a combo that has lapsed is not mistaken
        // for a count.
        const auto counter = [&] { return driver->isShown("HitComboHUD") ? textsOf("HitComboHUD").front() : ""; };
        const std::string before = counter();
        // An empty reading does not count as new: if "2 HIT" vanishes, the tapping goes on until
        // another count appears. A restarted count with the same text as before would go
        // unnoticed, so callers let the counter vanish or expect a different number.
        for (int tap = 0; tap < 200 && (counter() == before || counter().empty()); ++tap) {
            // Put back before every tap, on the side the player faces, so that a victim who was
            // pushed or walked off is in reach again.
            victim.setPosition(player().getPosition() + player().forward(190));
            press(Key::X);
        }
        // After 200 fruitless taps this is still the old text or an empty one, and the caller's
        // comparison fails instead of the test hanging.
        return counter();
    }
};

// The first hit of a combo earns no rage; the second earns one DexteritySpeed, shown as a share of
// the full 50.
TEST_F(Fight, AComboIsCountedOnOneVictimAndEveryRepeatFeedsTheRage) {
    startQuietFight();
    FighterActor& first = *minions()[0];
    EXPECT_EQ(nextComboCount(first), "1 HIT");
    EXPECT_EQ(player().getDexterityLevel(), 0);
    EXPECT_EQ(nextComboCount(first), "2 HIT");
    EXPECT_EQ(player().getDexterityLevel(), player().DexteritySpeed);
    EXPECT_DOUBLE_EQ(shownShare(frames::RAGE_BAR_FILL), player().DexteritySpeed / 50);

    // Sent far out of reach so that the next punches can land only on the second minion, whose
    // count must start again at 1 although the first stood at 2.
    first.setPosition({10'000, STANDING_LINE});
    FighterActor& second = *minions()[1];
    EXPECT_EQ(nextComboCount(second), "1 HIT");
    second.setPosition({11'000, STANDING_LINE});
    // The counter must still be up after 1450 ms without a hit and gone by 1800 ms. The same
    // victim then starts from 1 again, because the old combo has lapsed.
    host.run(1450);
    EXPECT_TRUE(driver->isShown("HitComboHUD"));
    host.run(350);
    EXPECT_FALSE(driver->isShown("HitComboHUD"));
    EXPECT_EQ(nextComboCount(second), "1 HIT");
}

TEST_F(Fight, AHitOnThePlayerShowsInTheBarsShakesTheStageAndLeavesNoSplashBehind) {
    startQuietFight();
    // Taken before the blow, so that the one extra object during the splash, and its removal
    // afterwards, can both be told from what the scene held already.
    const std::size_t objects = host.platform().display().objectCount();
    const double full = player().getInitialHealthLevel();
    player().setDexterityLevel(10);
    landBlow(*minions()[0], "KICK", player());
    // A hit taken costs one point of rage, 10 to 9, and this kick costs 25 health.
    EXPECT_EQ(player().getDexterityLevel(), 9);
    EXPECT_DOUBLE_EQ(shownShare(frames::RAGE_BAR_FILL), 9.0 / 50);
    EXPECT_DOUBLE_EQ(shownShare(frames::HEALTH_BAR_FILL), (full - 25) / full);
    EXPECT_EQ(host.platform().display().objectCount(), objects + 1);
    EXPECT_NE(groundOffset(), 0);
    host.run(1100);
    EXPECT_EQ(groundOffset(), 0);
    EXPECT_EQ(host.platform().display().objectCount(), objects);

    player().setDexterityLevel(50);
    // The kick's 25 brings health down to a fifth of full, the level at which the bar must have
    // changed its tint. Just before the blow it is still white.
    player().setHealthLevel(0.2 * full + 25);
    EXPECT_EQ(hudImage(frames::HEALTH_BAR_FILL).tint(), platform::WHITE);
    landBlow(*minions()[0], "KICK", player());
    EXPECT_EQ(player().getDexterityLevel(), 50) << "full rage is safe from hits";
    EXPECT_NE(hudImage(frames::HEALTH_BAR_FILL).tint(), platform::WHITE);
}

TEST_F(Fight, HeavierHitsShakeTheStageLonger) {
    // Only the first pair spells out its type; the braces after it convert to the same pair of
    // doubles. The damages sit around the steps: 17 and 18 differ, 18 and 19.5 last equally long,
    // and 20 goes up again.
    for (const auto& [damage, seconds] : {std::pair{0.0, 0.0}, {17, 0.5}, {18, 0.8}, {19.5, 0.8}, {20, 1}}) {
        SceneShake shake(scene());
        shake.addHit(damage);
        double lasted = 0;
        // Adds 13 ms for each step that leaves the ground displaced, and stops at the first step
        // that finds it at rest. The result can be off by about one step, hence the tolerance of
        // 0.014. With damage 0 the first step already ends the loop.
        for (shake.shakeSceneManager(0.013); groundOffset() != 0; shake.shakeSceneManager(0.013))
            lasted += 0.013;
        EXPECT_NEAR(lasted, seconds, 0.014) << "damage " << damage;
    }
}

TEST_F(Fight, UnderTheCheatAHitThatTakesTheLastHealthLeavesThePlayerInTheFight) {
    startQuietFight(FighterId::GHANA_TESONA, "CLAYPOT");
    // Less than the 25 that a kick takes, so without the cheat this blow would knock him out.
    player().setHealthLevel(5);
    landBlow(*minions()[0], "KICK", player());
    host.run(2000);
    EXPECT_EQ(battle().phase(), BattlePhase::Fight);
    EXPECT_EQ(player().getHealthLevel(), player().getInitialHealthLevel());
    // A full health bar alone would not prove that he can still fight, so he must also answer a
    // key.
    press(Key::X);
    EXPECT_EQ(player().getFighterState(), FS_ACTION);
}

TEST_F(Fight, RageComesWithTimeForThePlayerButNotForAWaitingBoss) {
    startQuietFight();
    boss().setDexterityLevel(0);
    // Nothing may come by 7.8 s, and exactly two gains by 16.2 s in all, which brackets a gain
    // about every eight seconds.
    host.run(7800);
    EXPECT_EQ(player().getDexterityLevel(), 0);
    host.run(8400);
    EXPECT_EQ(player().getDexterityLevel(), 2 * player().DexteritySpeed);
    EXPECT_EQ(boss().getDexterityLevel(), 0);

    // Both cheats are switched on in mid-fight. Within 3.1 s rage goes from two gains to four, and
    // health climbs by a fifth of full, from 0.5 to 0.7.
    game().statistics.GameCheatsUnlocked = {Cheat::SUPER_MOVE_RAPID_FILL_UNLOCKED,
                                            Cheat::RAPID_HEALTH_INCREASE_UNLOCKED};
    const double full = player().getInitialHealthLevel();
    player().setHealthLevel(full / 2);
    host.run(3100);
    EXPECT_EQ(player().getDexterityLevel(), 4 * player().DexteritySpeed);
    EXPECT_DOUBLE_EQ(player().getHealthLevel(), 0.7 * full);

    // With no minions left the boss stops waiting and gains rage too. He gets one step in 8.1 s
    // although the cheats are still on, so they speed up only the player.
    clearMinions();
    host.run(8100);
    EXPECT_EQ(boss().getDexterityLevel(), boss().DexteritySpeed);
}

TEST_F(Fight, TheKeysStandInForTheFingersOnThePad) {
    startQuietFight();
    const struct {
        Key key;
        std::string_view move;
        FacingDirection facing;
    } keys[] = {
        {Key::Left, WALK_MOVE, FACING_DIRECTION_LEFT},
        {Key::Z, "KICK", FACING_DIRECTION_LEFT},
        {Key::Right, WALK_MOVE, FACING_DIRECTION_RIGHT},
        {Key::X, "PUNCH", FACING_DIRECTION_RIGHT},
    };
    // The order of the rows matters: each blow must keep the facing that the walk before it left
    // behind.
    for (const auto& [key, move, facing] : keys) {
        SCOPED_TRACE(move);
        const auto isPlaying = [&] {
            const GameMove* active = player().getActiveMove();
            return active && active->getMoveName() == move;
        };
        // A walk lasts while the key is held; a blow comes when it is let go.
        hold(key);
        const bool isWalking = host.runUntil(isPlaying, 100);
        letGo(key);
        // The wait after release runs only if the move was not seen while the key was down, so a
        // walk that has already been seen is not looked for again once it has ended.
        EXPECT_TRUE(isWalking || host.runUntil(isPlaying, 100));
        EXPECT_EQ(player().getFacingDirection(), facing);
        // Gives a blow time to finish before the next key is tried.
        host.run(1500);
    }
}

TEST_F(Fight, TheHeadFiresTheSuperMoveOnlyAtFullRageAndItsDarkLiftsEvenAfterAWin) {
    startQuietFight();
    meetBoss();
    // One point short of full rage, so the tap on the head must do nothing.
    player().setDexterityLevel(49);
    host.tap(battle().headIcon()->getDisplayObject());
    EXPECT_FALSE(player().isShowing(SUPER_MOVE));
    player().setDexterityLevel(50);
    host.tap(battle().headIcon()->getDisplayObject());
    ASSERT_TRUE(player().isShowing(SUPER_MOVE));

    // Low enough for the super move to finish him, so the stage is won while the screen is still
    // dark. The dark and the shake must then end in the won phase as well.
    boss().setHealthLevel(10);
    runUntilPhase(BattlePhase::StageWon, 3000);
    EXPECT_TRUE(battle().record().RageDarkScreen->isVisible());
    host.run(3000);
    EXPECT_FALSE(battle().record().RageDarkScreen->isVisible());
    EXPECT_EQ(groundOffset(), 0);
}

TEST_F(Fight, ADrinkHealsThePlayerWhoWalksIntoItAndNobodyElse) {
    startQuietFight(FighterId::GHANA_TESONA, "TULIP");
    const double full = player().getInitialHealthLevel();
    // The handle turns false once the drink is gone from the scene, which makes it fit to watch
    // for the pickup.
    const platform::Handle drink(*pickup("HealthDrinkInstance"));
    // The minion stands on the drink for 200 ms and must not use it up; then he is moved out of
    // the player's way.
    minions()[0]->setPosition({drink->getPosition().x, STANDING_LINE});
    host.run(200);
    ASSERT_TRUE(drink);
    minions()[0]->setPosition({10'000, STANDING_LINE});

    player().setHealthLevel(0.3 * full);
    hold(Key::Left);
    ASSERT_TRUE(host.runUntil([&] { return !drink; }, 5000));
    letGo(Key::Left);
    // A drink gives 0.45 of full health: 0.3 becomes 0.75 here, and the second drink would make
    // 1.2 but stops at full.
    EXPECT_DOUBLE_EQ(player().getHealthLevel(), 0.75 * full);
    const GameObject& effect = *scene().getGameObjectByName("PickupHealthEffect");
    EXPECT_TRUE(effect.getDisplayObject().isShown());
    host.run(1100);
    EXPECT_FALSE(effect.getDisplayObject().isShown());

    // Another drink has to be in the scene by now, as the result is used unchecked. It is brought
    // to the player, and the effect shown earlier must appear again at his new place.
    pickup("HealthDrinkInstance")->setPosition({player().getPosition().x, 0.75 * H});
    host.run(100);
    EXPECT_EQ(player().getHealthLevel(), full);
    EXPECT_TRUE(effect.getDisplayObject().isShown());
    EXPECT_EQ(effect.getPosition(), player().getPosition());
}

TEST_F(Fight, ABagFromAFallenMinionAddsToTheCoinsOnShowAndIsSavedWhenTheBattleEnds) {
    driver->goToStart();
    // Set before the fight starts, so that the coins on show can be checked as the saved 1000 plus
    // those picked up.
    game().statistics.SavedCollectedCoins = 1000;
    startQuietFight();
    FighterActor& minion = *minions()[0];
    // A fall need not leave a bag, so the minion is stood up again with 1 health and knocked down
    // until one appears, at most 30 times.
    for (int blow = 0; blow < 30 && !pickup("BagOMoneyInstance"); ++blow) {
        minion.setFighterState(FS_STANCE);
        minion.setHealthLevel(1);
        host.run(1000);
        landBlow(player(), "KICK", minion);
    }
    ASSERT_TRUE(pickup("BagOMoneyInstance"));
    EXPECT_EQ(host.timesPlayed("bagomoneydrop.ogg"), 1);
    host.run(1000);
    hold(Key::Right);
    host.run(1000);

    const int coins = game().statistics.CoinsCollected;
    EXPECT_THAT(coins, testing::AnyOf(10, 20, 30, 40, 50));
    EXPECT_FALSE(pickup("BagOMoneyInstance"));
    EXPECT_THAT(textsOf("SavedCoinsGroupUI"), ElementsAre(std::to_string(1000 + coins)));

    // The key is still held here. Quitting must write the sum to the save file, so 30 coins picked
    // up read back as 1030.
    driver->tap("BattleStatePauseBtn");
    driver->tap("QuitGameBtnUI");
    EXPECT_EQ(GetGameProgress(host.platform()).SavedCollectedCoins, 1000 + coins);
}

TEST_F(Fight, ABagFromAMinionThatFallsBeyondThePlayersReachLiesWhereHeCanWalkIntoIt) {
    startQuietFight();
    // At each edge of the band that he can walk along, with a minion struck down beyond it.
    const std::tuple<double, FacingDirection, Key> edges[] = {{0.1 * W, FACING_DIRECTION_LEFT, Key::Left},
                                                              {0.98 * W, FACING_DIRECTION_RIGHT, Key::Right}};
    // The index picks the minion as well as the edge, so the second case does not reuse the one
    // already struck down.
    for (std::size_t edge = 0; edge < std::size(edges); ++edge) {
        const auto& [x, facing, key] = edges[edge];
        SCOPED_TRACE(x);
        FighterActor& minion = *minions()[edge];
        // Beyond the edge of the screen, where the director would bring back one that rests.
        agentOf(minion).changeState(offensiveStateNameOf(minion));
        const int coinsBefore = game().statistics.CoinsCollected;
        for (int blow = 0; blow < 30 && !pickup("BagOMoneyInstance"); ++blow) {
            // Reset before every blow: from the edge and facing outwards, the kick fells the
            // minion outside the band, yet the bag must lie inside it.
            player().setPosition({x, STANDING_LINE});
            player().setFacingDirection(facing);
            minion.setFighterState(FS_STANCE);
            minion.setHealthLevel(1);
            host.run(1000);
            landBlow(player(), "KICK", minion);
        }
        const GameObject* bag = pickup("BagOMoneyInstance");
        ASSERT_TRUE(bag);
        EXPECT_GE(bag->getPosition().x, 0.1 * W);
        EXPECT_LE(bag->getPosition().x, 0.98 * W);

        hold(key);
        host.run(3000);
        letGo(key);
        host.tick();
        EXPECT_FALSE(pickup("BagOMoneyInstance"));
        // Compared with the count before this edge, because coins from the first edge are still in
        // the total at the second.
        EXPECT_GT(game().statistics.CoinsCollected, coinsBefore);
    }
}

// Holds what both walking and winning must respect: the stage never scrolls past its ends and the
// player stays on or near the screen.
class Walk : public BattleFixture {
protected:
    /// Holds the key, and checks every frame for a stage or a player out of bounds.
    void walk(Key key, double milliseconds) {
        hold(key);
        // The left edge has its smallest value when the stage is scrolled to its right end, so
        // that constant is the lower bound. The 1e-6 allows for rounding. The player may go up to
        // 50 beyond the right side of the screen.
        const auto isOutOfBounds = [&] {
            const double edge = battle().foregroundLeftEdge();
            const double x = player().getPosition().x;
            return edge < FOREGROUND_AT_RIGHT_END - 1e-6 || edge > FOREGROUND_AT_LEFT_END + 1e-6 || x < 0 || x > W + 50;
        };
        // Runs for the full time when all is well; it stops early, and fails, on the first frame
        // out of bounds.
        EXPECT_FALSE(host.runUntil(isOutOfBounds, milliseconds));
        letGo(key);
        host.tick(2);
    }
};

TEST_F(Walk, ScrollsTheStageAndTheEnemiesToEitherEndAndThenMovesThePlayer) {
    startQuietFight();
    // Measured from the stage's own edge, so scrolling cancels out and only the minion's own
    // movement would change it.
    const auto minionOnStage = [&] { return minions()[0]->getPosition().x - battle().foregroundLeftEdge(); };
    const double minionPlace = minionOnStage();
    const double startEdge = battle().foregroundLeftEdge();
    const double startX = player().getPosition().x;
    // In mid-stage the scenery moves and the player's x stays the same. Only when the stage has
    // reached its end does he cross the screen himself, as the longer walks show.
    walk(Key::Right, 500);
    EXPECT_LT(battle().foregroundLeftEdge(), startEdge - 50);
    EXPECT_EQ(player().getPosition().x, startX);

    walk(Key::Right, 8000);
    EXPECT_NEAR(battle().foregroundLeftEdge(), FOREGROUND_AT_RIGHT_END, 1e-6);
    EXPECT_GE(player().getPosition().x, 0.98 * W);
    walk(Key::Left, 12'000);
    EXPECT_NEAR(battle().foregroundLeftEdge(), FOREGROUND_AT_LEFT_END, 1e-6);
    EXPECT_LE(player().getPosition().x, 0.1 * W);
    EXPECT_NEAR(minionOnStage(), minionPlace, 1e-6);
    EXPECT_EQ(scene().getGameObjectByName("ActorShadow")->getPosition().x, player().getPosition().x + 30);
}

TEST_F(Walk, TheStageStandsStillOnceTheWalkerIsKnockedOut) {
    startQuietFight();
    hold(Key::Right);
    host.run(300);
    fell(player());
    // Read after the fall, with the key still held, so any further scrolling would show.
    const double edge = battle().foregroundLeftEdge();
    host.run(2000);
    EXPECT_EQ(battle().foregroundLeftEdge(), edge);
}

TEST_F(Walk, TheWinnerOfARunStaysWithinTheStage) {
    startFight();
    advanceToStage(STAGES_IN_A_RUN);
    meetBoss();
    fell(boss());
    // Walks on after the last boss has fallen; the bounds must hold in the won phase too, not just
    // during the fight.
    walk(Key::Left, 4500);
    EXPECT_NEAR(battle().foregroundLeftEdge(), FOREGROUND_AT_LEFT_END, 1e-6);
}

} // namespace
} // namespace zorvane
