/*
 * Leaves battles at awkward points and checks that nothing outlives them. A test either quits to
 * the start screen and compares a census of platform objects with one taken there before the
 * battle, or destroys the whole game and expects no timers and an empty display. The host outlives
 * the game, so it can still be run and counted after the driver is gone. After closeTheGame a new
 * driver must be put in place before the next battle is loaded.
 */
#include "code/sheets/FighterFigure.h"
#include "code/sheets/StageSheets.h"
#include "tests/code/battle/BattleFixture.h"

namespace zorvane {
namespace {

using namespace vandrel;
using platform::Key;

class Teardown : public BattleFixture {
protected:
    // The defaulted comparison covers all six fields, so one EXPECT_EQ catches a leaked timer as
    // well as a multi-touch or physics switch left on.
    struct Census {
        std::size_t displayObjects, timers, bodies, pictures;
        bool isMultiTouch, isSimulating;

        friend bool operator==(const Census&, const Census&) = default;
    };

    Census census() {
        // Counting starts one frame late, so that what the last tap set off has had a tick to
        // happen.
        host.tick();
        platform::Platform& all = host.platform();
        return {all.display().objectCount(), all.timers().pendingCount(), all.physics().bodyCount(),
                host.picturesHeld(),         all.input().isMultiTouch(),  all.physics().isRunning()};
    }

    /// A minion is fading, a drink lies about, and the player's super move has just begun.
    void stirEverythingUp(FighterId fighter) {
        startFight(fighter, "TULIP");
        fell(*minions()[2]);
        ASSERT_TRUE(host.runUntil([&] { return minions()[2]->getDisplayObject().alpha() < 1; }, 5000));
        // This predicate acts as well as asks: runUntil calls it again and again, and each call
        // refills dexterity to 50 and presses Space until the super move shows. A single press
        // could fall at a moment when the player cannot start it.
        const auto firesSuperMove = [&] {
            player().setDexterityLevel(50);
            press(Key::Space);
            return player().isShowing(SUPER_MOVE);
        };
        ASSERT_TRUE(host.runUntil(firesSuperMove, 10'000));
    }

    void closeTheGame() {
        // The game is destroyed first and the clock then runs for 20 seconds, so a timer that
        // still points into the dead game would get its chance to fire here.
        driver.reset();
        host.run(20'000);
        EXPECT_EQ(host.platform().timers().pendingCount(), 0);
        EXPECT_EQ(host.platform().display().stage().numChildren(), 0);
    }
};

TEST_F(Teardown, QuittingInAnySuperMoveLeavesNothingBehind) {
    driver->goToStart();
    const Census atStart = census();
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        SCOPED_TRACE(static_cast<int>(fighter));
        stirEverythingUp(fighter);
        host.run(500);
        driver->tap("BattleStatePauseBtn");
        driver->tap("QuitGameBtnUI");
        EXPECT_EQ(census(), atStart);
        EXPECT_FALSE(host.platform().audio().isPlaying(game().settings.GameIngameMusicChannel));
        for (const SceneLayer layer : SCROLLING_LAYERS)
            EXPECT_EQ(scene().getLayerTileManager(layer)->getRootLayer().position(), Vec2{});
        host.run(5000);
    }
}

TEST_F(Teardown, ABattleContinuedWhileTheNarratorSpeaksLeavesNothingBehind) {
    driver->goToStart();
    const Census atStart = census();
    startFight();
    meetBoss();
    fell(boss());
    fell(player());
    host.run(3500);
    // Guards the set-up: if the narrator had already finished, continuing would no longer
    // interrupt a line and the test would prove nothing.
    ASSERT_FALSE(battle().isQelNarrativeComplete());
    host.tap(battle().continueButton()->getDisplayObject());
    runUntilNextFight();
    host.run(10'000);
    EXPECT_EQ(battle().stageProgress(), 1);
    EXPECT_EQ(battle().phase(), BattlePhase::Fight);
    EXPECT_FALSE(battle().isHeldStill()) << "the last battle's line ended this one's";
    driver->tap("BattleStatePauseBtn");
    driver->tap("QuitGameBtnUI");
    EXPECT_EQ(census(), atStart);
}

TEST_F(Teardown, AStageLeftInMidWalkDoesNotScrollTheNext) {
    startFight();
    // The pause button is tapped while Right is still held, so the battle is left with the stage
    // under way.
    hold(Key::Right);
    host.run(300);
    driver->tap("BattleStatePauseBtn");
    driver->tap("QuitGameBtnUI");
    loadBattle();
    runUntilPhase(BattlePhase::Fight);
    host.run(500);
    for (const SceneLayer layer : SCROLLING_LAYERS) {
        EXPECT_EQ(scene().getCell(layer).position(), Vec2{});
        EXPECT_TRUE(scene().getCell(layer).isShown());
    }
}

TEST_F(Teardown, ABattleThatLosesAPictureHalfBuiltStopsTheGameAndLeavesNothingBehind) {
    std::vector<std::string> minionSheets, stageSheets;
    for (const FighterId minion : MINIONS)
        minionSheets.push_back(fighterFigure(minion).sheets.front().layout->file);
    for (const StageId stage : STAGES)
        stageSheets.push_back(StagesOptions(stage).sheet.file);
    // The minions are made after the player's fighter, and the stage before it.
    for (const std::vector<std::string>& lost : {minionSheets, stageSheets}) {
        // Nothing here gives a lost file back, so the second pass lacks the minions' sheets too.
        // It still tests the stage, because the stage is made first and its missing sheet is met
        // before theirs.
        for (const std::string& file : lost)
            host.loseAsset(file);
        driver.emplace(host, support::GameDriver::fullRoster());
        // The comma joins loading and running into one expression, so the exception counts whether
        // it comes at once or in a later frame.
        EXPECT_THROW((loadBattle(FighterId::ETHOPIA_SAFARI), host.run(1000)), platform::LostPicture)
            << "without " << lost.front();
        closeTheGame();
        EXPECT_EQ(host.platform().physics().bodyCount(), 0U);
        EXPECT_EQ(host.picturesHeld(), 0U);
    }
}

TEST_F(Teardown, TheGameCanCloseAtEveryStepOfLoading) {
    // Eighteen passes, from 0 ticks after loading begins to 17, each on a game of its own that is
    // closed at that tick.
    for (int steps = 0; steps <= 17; ++steps) {
        loadBattle();
        host.tick(steps);
        closeTheGame();
        driver.emplace(host);
    }
}

TEST_F(Teardown, TheGameCanCloseAtAwkwardMoments) {
    const std::function<void()> moments[] = {
        [&] { stirEverythingUp(FighterId::KENYA_LORUN_VARUTE); },
        [&] { loadBattle(), runUntilPhase(BattlePhase::Fight); },
        [&] { startFight(), clearMinions(); },
        [&] { startFight(), driver->tap("BattleStatePauseBtn"); },
        [&] { startFight(), meetBoss(), fell(boss()), fell(player()), host.run(3500); },
    };
    for (const auto& reach : moments) {
        reach();
        host.run(400);
        closeTheGame();
        driver.emplace(host);
    }
}

} // namespace
} // namespace zorvane
