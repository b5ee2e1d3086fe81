/*
 * Checks a whole run: the order of the stages, loading, winning, losing, continuing, unlocking
 * fighters and saving. RunOrder is tested on its own with seeded draws. StageRun plays real
 * battles, some by simulated fingers and most by felling fighters directly, and follows the phases
 * from Loading through Hold to Fight and on to a win or a game over. Many checks time the step
 * from one phase or screen to the next, so a changed delay in the game shows up here.
 */
#include "code/sheets/FighterFigure.h"
#include "code/sheets/StageSheets.h"
#include "code/shell/SaveFile.h"
#include "tests/code/battle/BattleFixture.h"

namespace zorvane {
namespace {

using namespace vandrel;
using testing::ElementsAre;
using testing::StartsWith;

TEST(RunOrder, VisitsEveryOtherCountryAndKeepsEthiopiaForLast) {
    platform::Random random(1);
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        // Every stage but the fighter's own; each draw must hold exactly these, in whatever order.
        std::vector<StageId> others(STAGES.begin(), STAGES.end());
        std::erase(others, homeOf(fighter));
        std::set<StageId> lastStages;
        for (int draw = 0; draw < 100; ++draw) {
            RunOrder run;
            run.begin(fighter, random);
            ASSERT_THAT(run.PlayPath(), testing::UnorderedElementsAreArray(others));
            lastStages.insert(run.PlayPath().back());
        }
        if (fighter == FighterId::ETHOPIA_SAFARI)
            EXPECT_EQ(lastStages.size(), others.size());
        else
            EXPECT_THAT(lastStages, ElementsAre(StageId::ETHOPIA_STAGE));
    }
}

TEST(RunOrder, TheFirstCandidateInheritsEthiopiasChance) {
    platform::Random random(1);
    std::map<StageId, int> openings;
    for (int draw = 0; draw < 5000; ++draw) {
        RunOrder run;
        // The generator is shared by all draws while the run is new each time, so the orders vary.
        run.begin(FighterId::NIGERIA_WEMBARA, random);
        ++openings[run.currentStage()];
    }
    // Five stages remain for this fighter, so each would open 1000 of the 5000 runs. Ethiopia
    // cannot open, and its share goes to Ghana, which makes 2000. The margin of 150 is over four
    // standard deviations.
    EXPECT_NEAR(openings[StageId::GHANA_STAGE], 2000, 150);
    EXPECT_NEAR(openings[StageId::KENYA_STAGE], 1000, 150);
}

class StageRun : public BattleFixture {
protected:
    /// Plays by fingers on the pad alone: walks up to the nearest enemy who stands and punches, and now and then
    /// wanders off, which ends any stand-off.
    void brawlUntilDecided() {
        // A fixed seed makes each brawl repeat the same way.
        platform::Random whim(1);
        const double start = now();
        // Gives up after 30 minutes of game time; the phase is then still Fight and the caller's
        // check fails.
        while (battle().phase() == BattlePhase::Fight && now() - start < 1'800'000) {
            const double gap = gapToNearestEnemy();
            // One turn in fifty he walks off towards the farther side of the screen. Otherwise he
            // closes in while the enemy is over 190 away or behind him: a gap of -100 while facing
            // right has a negative product, so he walks left and thereby turns. A gap of 150 ahead
            // gets a punch.
            if (whim.between(1, 50) == 1)
                walk(player().getPosition().x > W / 2, 60);
            else if (std::abs(gap) > 190 || gap * player().forward(1).x < 0)
                walk(gap < 0, 12);
            else
                driver->tap("GamePad_O_PunchBtnUI");
            host.tick(4);
        }
    }

    // Signed, positive to the right. If nobody is standing it stays at 1e9, which makes the
    // brawler walk right.
    double gapToNearestEnemy() {
        double nearest = 1e9;
        for (const FighterActor* enemy : battle().fighters().getFightersButThisReference(player())) {
            const double gap = enemy->getPosition().x - player().getPosition().x;
            if (!enemy->isKnockedOut() && std::abs(gap) < std::abs(nearest))
                nearest = gap;
        }
        return nearest;
    }

    void walk(bool isLeft, int ticks) {
        const UIElement& arrow = driver->element(isLeft ? "GamePadLeftBtnUI" : "GamePadRightBtnUI");
        // The finger is lifted at the place where it went down, even if the arrow has changed its
        // look meanwhile.
        const Vec2 place = arrow.getDisplayObject().contentBounds().center();
        host.platform().input().fingerDown(0, place);
        host.tick(ticks);
        host.platform().input().fingerUp(0, place);
    }

    void quit() {
        driver->tap("BattleStatePauseBtn");
        driver->tap("QuitGameBtnUI");
    }

    // Gives up after a minute and returns that time, which then fails the caller's comparison
    // instead of hanging.
    double timeUntil(const std::function<bool()>& done) {
        const double start = now();
        host.runUntil(done, 60'000);
        return now() - start;
    }
    double timeUntilScreen(std::string_view name) {
        return timeUntil([&] { return driver->screen() == name; });
    }

    /// Two frames, in milliseconds.
    static constexpr double SLACK = 35;
};

TEST_F(StageRun, LoadsInSixteenFramesUnderAnAdAndHoldsTheLoadingScreenForEightSeconds) {
    loadBattle();
    EXPECT_THAT(host.adCalls().back(), StartsWith("show"));
    // Sixteen frames leave the battle still loading; the seventeenth brings the hold and hides the
    // ad.
    host.tick(16);
    EXPECT_EQ(battle().phase(), BattlePhase::Loading);
    host.tick();
    EXPECT_EQ(battle().phase(), BattlePhase::Hold);
    EXPECT_EQ(host.adCalls().back(), "hide");
    EXPECT_TRUE(driver->isShown("LoadUIScreen"));

    const double holdStart = now();
    // Pressed while the loading screen covers the pad and kept down; if it got through, the player
    // would face left when the fight begins.
    hold(platform::Key::Left);
    EXPECT_NEAR(timeUntil([&] { return host.timesPlayed("stage.ogg") == 1; }), 6000, SLACK);
    EXPECT_EQ(host.playedSounds().back().channel, game().settings.GameIngameMusicChannel);
    runUntilPhase(BattlePhase::Fight);
    EXPECT_NEAR(now() - holdStart, 8000, SLACK);
    EXPECT_EQ(player().getFacingDirection(), FACING_DIRECTION_RIGHT) << "a key reached the hidden pad";
    EXPECT_FALSE(game().engine.maps.hasMap("LoadScreenMap"));
    // Counted from the start of the fight, which is held still for seven seconds before anyone may
    // move.
    EXPECT_NEAR(timeUntil([&] { return !battle().isHeldStill(); }), 7000, SLACK);
}

TEST_F(StageRun, BattlesLoadWithoutDecodingASoundInTheirOwnFrames) {
    for (const FighterId fighter : {FighterId::NIGERIA_WEMBARA, FighterId::ETHOPIA_SAFARI}) {
        loadBattle(fighter);
        // Taken after the battle has been requested, so only sounds decoded while it is being
        // built would raise it.
        const int decodedBefore = host.soundsDecodedAtOnce();
        runUntilPhase(BattlePhase::Hold);
        EXPECT_EQ(host.soundsDecodedAtOnce(), decodedBefore);
        EXPECT_TRUE(host.reportedErrors().empty());
        runUntilPhase(BattlePhase::Fight);
        driver->tap("SkipNarrativeUIButton");
        quit();
        host.tick();
    }
}

TEST_F(StageRun, TheChosenFightersSheetsAreReadDuringTheShakeAndLetGoOnceItIsMade) {
    loadBattle(FighterId::ETHOPIA_SAFARI);
    // A reference to the preloader's own list, not a copy, so the last check can see it emptied.
    const std::vector<platform::ImageSheetPtr>& sheets = game().preloader.sheetsWarmedAt(Moment::FightPressed);
    EXPECT_EQ(sheets.size(), fighterFigure(FighterId::ETHOPIA_SAFARI).sheets.size());
    EXPECT_THAT(sheets, testing::Each(testing::NotNull()));

    // A step of building a frame; the seventh makes the player's fighter.
    host.tick(6);
    ASSERT_FALSE(battle().record().PlayerFighter);
    // Counted just before the frame that makes the fighter: his sheets are warm, so that frame
    // must not read a picture.
    const int readBefore = host.picturesRead();
    host.tick();
    ASSERT_TRUE(battle().record().PlayerFighter);
    EXPECT_EQ(host.picturesRead(), readBefore) << "making the player's fighter read a file";
    runUntilPhase(BattlePhase::Hold);
    EXPECT_TRUE(sheets.empty());
}

TEST_F(StageRun, AWholeRunIsWonByTouchAloneAndIsSavedAtOnce) {
    // The cheat is no help against the drain of Sekhoran's sandstorm, so he is better played than met.
    startFight(FighterId::EGYPT_SEKHORA, "CLAYPOT");
    // Copied at the start, as the yardstick for the stages that follow.
    const std::vector<StageId> path = run().PlayPath();
    for (int progress = 1; progress < STAGES_IN_A_RUN; ++progress) {
        brawlUntilDecided();
        ASSERT_EQ(battle().phase(), BattlePhase::StageWon) << "on stage " << progress;
        EXPECT_NEAR(timeUntilScreen(screens::RELAY), 12'000, 1100);
        runUntilNextFight();
        // The path counts from zero, so after the first win progress 1 names the second stage.
        EXPECT_EQ(battle().stage(), path[progress]);
        EXPECT_TRUE(battle().isQelNarrativeComplete()) << "the intro belongs to the first stage";
    }
    // The last stage is played outside the loop because its win ends in RunWon and leads to the
    // fighter selection, not to the relay screen.
    brawlUntilDecided();
    ASSERT_EQ(battle().phase(), BattlePhase::RunWon);
    EXPECT_NEAR(timeUntilScreen(screens::SELECT), 5000, 1100);

    EXPECT_FALSE(run().isUnderWay());
    // Read back from storage, so the win and the coins must have been written without any
    // quitting.
    const GameStatisticsStorage saved = GetGameProgress(host.platform());
    EXPECT_EQ(saved.NumberOfTimeGameFinished, 1);
    EXPECT_GT(saved.SavedCollectedCoins, 0);
    EXPECT_EQ(saved.SavedCollectedCoins, game().statistics.SavedCollectedCoins);
    EXPECT_THAT(host.reportedErrors(), testing::IsEmpty());
}

TEST_F(StageRun, WonRunsUnlockOneFighterAtATimeInOrderButNeverEthiopias) {
    driver->goToStart();
    // A reference to the live set: each run's unlocking shows in it at once and is compared with
    // the save file.
    std::set<FighterId>& unlocked = game().statistics.FighterSelectionStatus;
    unlocked = {FighterId::NIGERIA_WEMBARA, FighterId::GHANA_TESONA, FighterId::EGYPT_SEKHORA};
    std::vector<std::size_t> counts;
    for (int runs = 0; runs < 16; ++runs) {
        startFight();
        advanceToStage(STAGES_IN_A_RUN);
        meetBoss();
        fell(boss());
        driver->runUntilScreen(screens::SELECT);
        ASSERT_EQ(GetGameProgress(host.platform()).FighterSelectionStatus, unlocked);
        // Kenya's fighter must be the first to join the three: he is there exactly when the set
        // has grown past them.
        ASSERT_EQ(unlocked.contains(FighterId::KENYA_LORUN_VARUTE), unlocked.size() > 3);
        counts.push_back(unlocked.size());
    }
    // Having passed through 4 on the way to 5 shows that one win does not unlock two fighters.
    // After 16 runs only Ethiopia's is still missing from the playable ones.
    EXPECT_THAT(counts, testing::Contains(4));
    EXPECT_EQ(unlocked.size(), 5);
    EXPECT_FALSE(unlocked.contains(FighterId::ETHOPIA_SAFARI));
}

TEST_F(StageRun, ContinueAtTheLastCountFightsTheSameStageAfresh) {
    startFight();
    advanceToStage(2);
    const std::vector<StageId> path = run().PlayPath();
    player().setHealthLevel(0);
    // The button is null until the overlay is up, three seconds after the fall.
    EXPECT_NEAR(timeUntil([&] { return battle().continueButton(); }), 3000, SLACK);
    EXPECT_TRUE(player().isKnockedOut());
    EXPECT_EQ(host.timesPlayed("kosound2.ogg"), 1);
    EXPECT_THAT(textsOf("ContinueFightUI"), ElementsAre("9", "CONTINUE"));

    driver->tap("BattleStatePauseBtn");
    EXPECT_FALSE(battle().isPaused());
    // The count starts at 9 and drops once a second, so 9.5 s later it shows 0 and the button must
    // still work.
    host.run(9500);
    EXPECT_THAT(textsOf("ContinueFightUI"), ElementsAre("0", "CONTINUE"));
    host.tap(battle().continueButton()->getDisplayObject());
    runUntilNextFight();
    EXPECT_EQ(run().PlayPath(), path);
    EXPECT_EQ(battle().stageProgress(), 2);
    EXPECT_EQ(player().getHealthLevel(), player().getInitialHealthLevel());
}

TEST_F(StageRun, ACountdownLeftAloneEndsInGameOverAndEndsTheRun) {
    startFight(FighterId::ETHOPIA_SAFARI);
    fell(player());
    // Three seconds until the overlay and ten counts of a second each.
    EXPECT_NEAR(timeUntil([&] { return battle().phase() == BattlePhase::GameOver; }), 13'000, SLACK);
    EXPECT_EQ(host.timesPlayed("safaridie.ogg"), 1);
    // Too late: after the game is over the button must not bring the fight back.
    host.tap(battle().continueButton()->getDisplayObject());
    EXPECT_NEAR(timeUntilScreen(screens::START), 3000, SLACK);
    EXPECT_FALSE(run().isUnderWay());
}

TEST_F(StageRun, WhenBossAndPlayerFallTogetherTheStageIsWonUnlessContinueIsPressed) {
    startFight();
    // Continue goes first because it repeats stage 1; the second pass then wins that same stage
    // and moves on to 2.
    for (const bool pressesContinue : {true, false}) {
        meetBoss();
        fell(boss());
        fell(player());
        // By now the overlay is up, so it must catch the tap on Skip and leave the win line
        // running.
        host.run(3500);
        driver->tap("SkipNarrativeUIButton");
        EXPECT_FALSE(battle().isQelNarrativeComplete()) << "Skip answered through the overlay";
        // At 10.5 s the line has run out by itself, but Continue can still be pressed, as the
        // countdown ends at 13 s. The win moves on at about 12 s, before the countdown could end
        // the run.
        host.run(7000);
        EXPECT_TRUE(battle().isQelNarrativeComplete());
        EXPECT_FALSE(driver->element("BattleStatePauseBtn").isEnabled());
        if (pressesContinue)
            host.tap(battle().continueButton()->getDisplayObject());
        runUntilNextFight();
        EXPECT_EQ(battle().stageProgress(), pressesContinue ? 1 : 2);
    }
}

TEST_F(StageRun, AWonRunStaysWonWhenThePlayerFallsWithTheLastBoss) {
    startFight();
    advanceToStage(STAGES_IN_A_RUN);
    meetBoss();
    fell(boss());
    fell(player());
    // A second past the time when the overlay would have appeared.
    host.run(4000);
    EXPECT_FALSE(battle().continueButton());
    driver->runUntilScreen(screens::SELECT);
    EXPECT_EQ(game().statistics.NumberOfTimeGameFinished, 1);
    startFight();
    EXPECT_EQ(battle().stageProgress(), 1);
}

TEST_F(StageRun, SkippingTheWinLineNeitherResumesTheFightNorShortensTheWait) {
    startFight();
    meetBoss();
    fell(boss());
    host.run(2500);
    driver->tap("SkipNarrativeUIButton");
    driver->tap("BattleStatePauseBtn");
    EXPECT_FALSE(battle().isPaused());
    EXPECT_TRUE(game().engine.moveAnalyzer.isPaused());
    // With the 2.5 s already run this makes the usual 12 s between a win and the relay screen, so
    // skipping gained nothing.
    EXPECT_NEAR(timeUntilScreen(screens::RELAY), 9500, 100);
}

TEST_F(StageRun, QuittingBanksTheCoinsAndTheNextFighterBeginsANewRun) {
    startFight();
    advanceToStage(2);
    // Set by hand; quitting must add them to the save and clear the running count, or they could
    // be banked twice.
    game().statistics.CoinsCollected = 70;
    quit();
    EXPECT_EQ(driver->screen(), screens::START);
    EXPECT_EQ(GetGameProgress(host.platform()).SavedCollectedCoins, 70);
    EXPECT_EQ(game().statistics.CoinsCollected, 0);

    startFight(FighterId::KENYA_LORUN_VARUTE);
    // Quitting on stage 2 ends the run, so the next fighter starts at stage 1 on a path that
    // leaves out his own country.
    EXPECT_EQ(battle().stageProgress(), 1);
    EXPECT_THAT(run().PlayPath(), testing::Not(testing::Contains(StageId::KENYA_STAGE)));
}

} // namespace
} // namespace zorvane
