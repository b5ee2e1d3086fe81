/*
 * Checks that the pause screen freezes the fight, answers only while it is up, and gives way to
 * the continue overlay. Each test pauses by the on-screen button, lets time run, and compares the
 * state after resuming with the state before.
 */
#include "tests/code/battle/BattleFixture.h"

namespace zorvane {
namespace {

using namespace vandrel;
using platform::Key;
using testing::ElementsAre;
using Pause = BattleFixture;

TEST_F(Pause, StopsTheFightAndLetsGoOfTheWalkUntilResume) {
    startFight();
    // Never released by the test: the pause itself must drop the walk, or the stage would scroll
    // on after Resume.
    hold(Key::Right);
    host.run(300);
    driver->tap("BattleStatePauseBtn");
    ASSERT_TRUE(battle().isPaused());
    const double stageEdge = battle().foregroundLeftEdge();
    const Vec2 minionPlace = minions()[1]->getPosition();

    // Neither a punch key nor the move list may end the pause or let anything move.
    press(Key::X);
    driver->tap("MoveListBtnUI");
    host.run(2000);
    EXPECT_TRUE(battle().isPaused());
    EXPECT_EQ(minions()[1]->getPosition(), minionPlace);

    driver->tap("ResumeGameBtnUI");
    host.run(200);
    EXPECT_FALSE(driver->isShown("FighterBattleAppStatePauseScreen"));
    EXPECT_NE(minions()[1]->getPosition(), minionPlace);
    EXPECT_EQ(battle().foregroundLeftEdge(), stageEdge);
    EXPECT_EQ(player().getActiveMove(), nullptr);
}

TEST_F(Pause, ItsButtonsAnswerOnlyWhileItIsUpAndKeepTheirSwitches) {
    startQuietFight();
    driver->tap("BattleStatePauseBtn");
    driver->tap("MusicSettingsBtnUI");
    driver->tap("ResumeGameBtnUI");
    // Taps the places of the hidden buttons. Had they answered, the music would be on again or the
    // fight would be over.
    for (const char* name : {"MusicSettingsBtnUI", "QuitGameBtnUI"})
        host.tap(driver->element(name).getDisplayObject());
    EXPECT_FALSE(game().settings.GameMusicOn);

    driver->tap("BattleStatePauseBtn");
    EXPECT_THAT(textsOf("FighterBattleAppStatePauseScreen"),
                ElementsAre("Music Off", "Resume", "Sound On", "Move list", "Quit game"));
}

TEST_F(Pause, ASuperMoveGoesOnFromWhereItWas) {
    startQuietFight();
    player().setDexterityLevel(50);
    press(Key::Space);
    driver->tap("BattleStatePauseBtn");
    // Far longer than the rest of the move needs, so if paused time counted, it would be over on
    // resuming. Instead it still runs, ends within 1.6 s and hurts the minion.
    host.run(5000);
    driver->tap("ResumeGameBtnUI");
    EXPECT_TRUE(player().isShowing(SUPER_MOVE));
    host.run(1600);
    EXPECT_EQ(player().getFighterState(), FS_STANCE);
    EXPECT_LT(minions()[0]->getHealthLevel(), 350);
}

TEST_F(Pause, GivesWayToTheContinueOverlay) {
    startQuietFight();
    fell(player());
    host.run(1000);
    driver->tap("BattleStatePauseBtn");
    ASSERT_TRUE(battle().isPaused());
    // The pause does not stop the wait for the overlay: 3.5 s after the fall it has replaced the
    // pause screen, and the next fight must not start paused.
    host.run(2500);
    EXPECT_FALSE(driver->isShown("FighterBattleAppStatePauseScreen"));
    host.tap(battle().continueButton()->getDisplayObject());
    runUntilNextFight();
    EXPECT_FALSE(battle().isPaused());
}

} // namespace
} // namespace zorvane
