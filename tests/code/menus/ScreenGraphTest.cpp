/*
 * Walks through the game's screens as a player would, by element names, and checks where each tap
 * leads, how many ticks a change takes, and what is heard and shown meanwhile. Most tests use the
 * fixture's driver and count ticks from one screen to the next, so the ticks that taps themselves
 * use up are part of the sums. The last two take sounds and pictures away first: the menus must
 * carry on without some of them, while the way into a fight must stop with an error that names the
 * lost picture.
 */
#include "code/sheets/FighterFigure.h"
#include "code/sheets/StageSheets.h"
#include "platform/LostAssets.h"
#include "platform/Sprite.h"
#include "tests/code/menus/MenuTest.h"
#include "tests/support/ExpectError.h"

namespace zorvane {
namespace {

using namespace vandrel;
using platform::describeLoss;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(MenuTest, LogoComesInTheSecondFrameAndStaysSixAndAHalfSeconds) {
    EXPECT_EQ(ticksUntil(screens::LOADING), 1);
    EXPECT_EQ(ticksUntil(screens::LOGO), 1);
    EXPECT_EQ(host.playedSounds().at(0).file, "game_assets/sounds/vandrelintro.ogg");
    EXPECT_GT(host.playedSounds().at(0).channel, 2);
    EXPECT_FALSE(host.platform().isIdleTimerOn());
    // Six and a half seconds at 60 ticks a second make 390.
    EXPECT_EQ(ticksUntil(screens::START), 390);
}

TEST_F(MenuTest, OnceTheLogoIsUpNoScreenDecodesASoundAsItBuildsYetEachPlaysItsOwn) {
    host.tick(3);
    // Three ticks are enough for the logo, which comes on the second. The count taken here is a
    // running total, so finding it unchanged later means that no screen since then has added to
    // it.
    const int decodedBefore = host.soundsDecodedAtOnce();
    driver.goToStart();
    driver.tap("StartScreenPlayBtnUI");
    driver.goToSelect();
    EXPECT_EQ(host.soundsDecodedAtOnce(), decodedBefore);
    EXPECT_EQ(host.timesPlayed("start.ogg"), 1);
    EXPECT_EQ(host.timesPlayed("fighterselect.ogg"), 1);
}

TEST_F(MenuTest, EveryButtonLeadsWhereItSaysAndTheTitleMusicPlaysOn) {
    // The order is part of the test: each button is tapped on the screen that the row before has
    // led to. A row that names the current screen expects the button to lead nowhere.
    const std::pair<const char*, std::string_view> tour[] = {
        {"LeaderBoardUIBtn", screens::START},          {"PowerUpsUIBtn", screens::START},
        {"InstructionsUIBtn", screens::INSTRUCTIONS},  {"ExitInstructionScreenBtnUI", screens::START},
        {"SettingsUIBtn", screens::SETTINGS},          {"StatisticsSettingsBtnUI", screens::SETTINGS},
        {"ResetGameSettingsBtnUI", screens::SETTINGS}, {"CreditsSettingsBtnUI", screens::CREDITS},
        {"SkipCreditButtonUI", screens::SETTINGS},     {"ExitSettingScreenBtnUI", screens::START},
    };
    driver.goToStart();
    // The tour ends on the start screen where it began, so an equal count at the end means that
    // the screens left behind have taken their objects with them.
    const std::size_t objectCount = host.platform().display().objectCount();
    for (const auto& [button, screen] : tour) {
        driver.tap(button);
        ASSERT_EQ(driver.screen(), screen) << "after " << button;
    }
    // The start screen is entered again twice during the tour, and the music must neither start
    // afresh nor stop.
    EXPECT_EQ(host.timesPlayed("titlemusic.ogg"), 1);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_EQ(host.platform().display().objectCount(), objectCount);
}

TEST_F(MenuTest, ButtonLooksPressedUnderAFingerThatCanStillSlideOff) {
    driver.goToStart();
    const auto& button = dynamic_cast<platform::Sprite&>(shown("SettingsUIBtn"));
    host.platform().input().fingerDown(0, button.contentBounds().center());
    host.tick();
    EXPECT_EQ(button.frame(), 2);
    // The finger is lifted in the top right corner, away from the button, so the press is undone
    // and the screen stays.
    host.platform().input().fingerUp(0, {W, 0});
    host.tick();
    ASSERT_EQ(driver.screen(), screens::START);
    EXPECT_EQ(button.frame(), 1);
}

TEST_F(MenuTest, PlayShakesTheDeafStartScreenAndThenTellsTheStory) {
    driver.goToStart();
    driver.tap("StartScreenPlayBtnUI");
    EXPECT_FALSE(audio.isPlaying(1));
    host.tick(3);
    // The midground is displaced by twice as much as the background at the same moment.
    expectNear(cell(SCENE_BACKGROUND_LAYER).position(), {9, -9});
    expectNear(cell(SCENE_MIDGROUND_LAYER).position(), {18, -18});
    // A tap in the middle of the shake must not open the settings, and the second tap on the play
    // button must not start the count again.
    driver.tap("SettingsUIBtn");
    expectNear(cell(SCENE_BACKGROUND_LAYER).position(), {-24, 24});
    driver.tap("StartScreenPlayBtnUI");
    // The 7 stands for the ticks gone since the play button was tapped: three above and those of
    // the two later taps. So 78 is the whole delay.
    EXPECT_EQ(7 + ticksUntil(screens::STORY), 78);
    EXPECT_EQ(host.timesPlayed("start.ogg"), 1);
}

TEST_F(MenuTest, AdComesAfterTheStartScreenEvenWhenThePlayerHasMovedOn) {
    driver.goToStart();
    driver.tap("InstructionsUIBtn");
    // Pins the delay to the tick: after 69 nothing has been called. The player is already on
    // another screen, so the call must not depend on the start screen still being there.
    host.tick(69);
    EXPECT_TRUE(host.adCalls().empty());
    host.tick();
    driver.tap("ExitInstructionScreenBtnUI");
    driver.tap("SettingsUIBtn");
    EXPECT_THAT(host.adCalls(), ElementsAre(StartsWith("initialize admob"), "show interstitial 0 0", "hide"));
}

TEST_F(MenuTest, RollsEndByThemselves) {
    driver.goToStart();
    driver.tap("SettingsUIBtn");
    driver.tap("CreditsSettingsBtnUI");
    const double creditsHeight = shown("ScrollingText").height();
    // The roll travels its own height and 500 more at 1.0002 a tick, and one to two ticks come on
    // top. For a height of 1000 that is 1499.7 + 1.5, so 1501 ticks pass.
    EXPECT_NEAR(ticksUntil(screens::SETTINGS), (creditsHeight + 500) / 1.0002 + 1.5, 0.5);

    driver.tap("ExitSettingScreenBtnUI");
    driver.tap("StartScreenPlayBtnUI");
    driver.runUntilScreen(screens::STORY);
    const double storyHeight = shown("ScrollingIntroText").height();
    // The same sum as for the credits, but with 800 to travel beyond the height of the text.
    EXPECT_NEAR(ticksUntil(screens::SELECT), (storyHeight + 800) / 1.0002 + 1.5, 0.5);
}

TEST_F(MenuTest, LeavingTheSelectScreenBringsTheTitleMusicBack) {
    driver.goToSelect();
    EXPECT_EQ(host.timesPlayed("figterselectmusic.ogg"), 1);
    driver.tap("ExitSelectFighterButtonUI");
    EXPECT_EQ(driver.screen(), screens::START);
    // Once for the first visit to the start screen and once for the return, because the select
    // screen has music of its own.
    EXPECT_EQ(host.timesPlayed("titlemusic.ogg"), 2);
}

TEST_F(MenuTest, FightShakesTheDeafSelectScreenAndThenStartsTheBattle) {
    driver.pressFight(FighterId::EGYPT_SEKHORA, "goldfen");
    EXPECT_FALSE(audio.isPlaying(1));
    expectNear(cell(SCENE_BACKGROUND_LAYER).position(), {2.46, -2.46});
    // Neither tap may have any effect during the shake: the chosen fighter stays and the battle
    // still comes. The 4 below makes up for the ticks that these two taps take.
    driver.tap("TesonaFighterIconHead");
    driver.tap("ExitSelectFighterButtonUI");
    EXPECT_EQ(4 + ticksUntil(screens::BATTLE), 138);
    EXPECT_EQ(game.FighterSelection, FighterId::EGYPT_SEKHORA);
}

TEST_F(MenuTest, MenusGoOnWithoutTheirSoundsAndTheirSparePictures) {
    for (const std::string sound : {"vandrelintro", "titlemusic", "start", "figterselectmusic", "fighterselect"})
        host.loseAsset("game_assets/sounds/" + sound + ".ogg");
    host.loseAsset("game_assets/qelnarrativeset.png");
    host.loseAsset("game_assets/loadscreen.png");
    driver.pressFight(FighterId::GHANA_TESONA, "BLOOM");
    // Five sounds and two pictures, each reported once although the screens may ask for them
    // again.
    EXPECT_EQ(host.reportedErrors().size(), 7u);
    EXPECT_TRUE(host.playedSounds().empty());
}

TEST(LostPictureTest, APictureThatTheGameCannotDoWithoutStopsItOnTheWayIntoAFightAndIsNamed) {
    // Each of these alone; of the stages and the minions, whichever the fight meets first.
    std::vector<std::vector<std::string>> losses = {{"game_assets/globalset.png"},
                                                    {"game_assets/spritesheets/selectfighterstances.png"},
                                                    {"game_assets/loadscreen.png"},
                                                    {"game_assets/qelnarrativeset.png"}};
    // Each sheet of the player's fighter gets a list of its own, so every one is lost alone in a
    // separate run.
    for (const FighterSheet& sheet : fighterFigure(FighterId::GHANA_TESONA).sheets)
        losses.push_back({sheet.layout->file});
    // An empty list that the loop fills with all the stages at once. Losing a single one would
    // prove nothing if the fight took place on another.
    losses.emplace_back();
    for (const StageId stage : STAGES)
        losses.back().push_back(StagesOptions(stage).sheet.file);
    losses.emplace_back();
    for (const FighterId minion : MINIONS)
        losses.back().push_back(fighterFigure(minion).sheets.front().layout->file);

    for (const std::vector<std::string>& lost : losses) {
        platform::HeadlessHost host;
        for (const std::string& file : lost)
            host.loseAsset(file);
        // The driver is built inside the call, so an error raised as early as its construction is
        // caught too. The extra run after the battle has begun gives the minions time to be
        // needed.
        const std::string error = support::errorOf([&] {
            support::GameDriver driver(host);
            driver.pressFight(FighterId::GHANA_TESONA);
            driver.runUntilScreen(screens::BATTLE);
            host.run(10'000);
        });
        // Takes what follows the last space, so it relies on file names without spaces. If no
        // error came, rfind gives npos, adding 1 wraps it to 0, and the empty text fails the
        // checks below.
        const std::string named = error.substr(error.rfind(' ') + 1);
        EXPECT_EQ(error, "A picture that the game needs is missing or damaged: " + named);
        EXPECT_THAT(lost, Contains(named));
        EXPECT_THAT(host.reportedErrors(), Contains(describeLoss(named)));
    }
}

} // namespace
} // namespace zorvane
