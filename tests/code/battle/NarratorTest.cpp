/*
 * Checks how a narrative text is cut into pages, timed, turned, skipped and refused, without
 * starting a battle. The fixture builds the narrator and its brake around an empty battle scene.
 * Playing a text applies the brake, which pauses the AI, and the end of the text, by time or by
 * Skip, releases it. The tests tap the real buttons and read the page as drawn. The last test runs
 * the game's own script through the same cutting.
 */
#include "code/battle/QelNarrativeText.h"
#include "tests/code/battle/BattleFixture.h"
#include "tests/support/ExpectError.h"

namespace zorvane {
namespace {

using namespace vandrel;
using testing::ElementsAreArray;

/// A narrator in an empty scene.
class Qel : public testing::Test {
protected:
    // The battle scene has to be the active one, and gets one tick, before a test plays a text in
    // it.
    Qel() {
        game.engine.scenes.setActiveScene(scene.getId());
        host.tick();
    }

    platform::DisplayObject& shown(std::string_view element) { return scene.hasUIElement(element)->getDisplayObject(); }
    platform::DisplayObject& next() { return shown("NextNarrativeUIButton"); }
    platform::DisplayObject& skip() { return shown("SkipNarrativeUIButton"); }
    // Throws if no text is on show, so a missing page fails loudly.
    std::string page() { return shownTexts(shown("NarrativeUI")).at(0); }

    /// Lets the text run out at a second a page.
    std::vector<std::string> pagesOf(std::string_view text, int pageLength) {
        narrator.playQelNarrative({.text = text, .secondsPerPage = 1, .pageLength = pageLength});
        std::vector<std::string> pages;
        // Each page is read before its second runs out, so the first is caught at once and the
        // text completes after the last has been collected.
        for (; !narrator.isQelNarrativeComplete(); host.run(1000))
            pages.push_back(page());
        return pages;
    }

    // The order of the members matters: each is built from those above it and destroyed before
    // them.
    platform::HeadlessHost host;
    GameContext game{host.platform()};
    Scene& scene = game.scenes.BattleScene;
    BattleRecord record{host.platform().audio()};
    FighterCreator fighters{game.engine};
    BattleTallies tallies;
    BattleContext context{game, scene, record, fighters, tallies, StageId::GHANA_STAGE, 1};
    FightBrake brake{context};
    Narrator narrator{context, brake};
};

TEST_F(Qel, CutsPagesByBytesButNeverThroughACharacter) {
    // With a length of 3 a page takes up to four bytes, and a line break becomes a space. The
    // curly apostrophe is three bytes in UTF-8: after "ab" it would make five and moves to the
    // next page, after "a" it makes four and stays.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"abcd", {"abcd"}}, {"abcde", {"abcd", "e"}}, {"a\nb", {"a b"}}, {"ab’s", {"ab", "’s"}}, {"a’s", {"a’", "s"}},
    };
    for (const auto& [text, pages] : cases)
        EXPECT_THAT(pagesOf(text, 3), ElementsAreArray(pages));
    // Even a character longer than the limit gets a page of its own, so cutting always moves
    // forward.
    EXPECT_THAT(pagesOf("’’", 1), testing::ElementsAre("’", "’"));
}

TEST_F(Qel, NextTurnsThePageAtOnceGivesItAFullTimeAndReturnsForTheNextText) {
    // The second round proves that Next, hidden on the last page, comes back for a new text.
    for (int text = 0; text < 2; ++text) {
        narrator.playQelNarrative({.text = "one two", .pageLength = 3});
        host.run(4000);
        host.tap(next());
        EXPECT_EQ(page(), "two");
        EXPECT_FALSE(next().isShown());
        // The page turned to after 4 s still gets its full time: the fight is held at 4.9 s and
        // free by 5.1 s. Had the first timer run on, it would have ended after one second.
        host.run(4900);
        EXPECT_TRUE(game.engine.ai.isPaused());
        host.run(200);
        EXPECT_FALSE(game.engine.ai.isPaused());
        EXPECT_TRUE(host.platform().physics().isRunning());
    }
}

TEST_F(Qel, SkipEndsTheTextOnceAndTheHiddenButtonsAnswerNoMore) {
    int endings = 0;
    // The callback stops the narrator from inside its own ending, which must not set off a second
    // ending.
    narrator.playQelNarrative({.text = "one two", .pageLength = 3, .onEnd = [&] {
                                   ++endings;
                                   narrator.stopQelNarrative();
                               }});
    host.tap(skip());
    EXPECT_FALSE(brake.isApplied());
    host.tap(next());
    host.tap(skip());
    EXPECT_TRUE(narrator.isQelNarrativeComplete());
    // Longer than both pages together, so a timer left over from the skipped text would raise the
    // count.
    host.run(20'000);
    EXPECT_EQ(endings, 1);
}

TEST_F(Qel, RefusesAnEmptyTextBeforeHoldingTheFight) {
    EXPECT_ERROR(narrator.playQelNarrative({}), "PlayQelNarrativeException: No text give!");
    // A brake applied before the refusal would hold the fight with no text whose end could release
    // it.
    EXPECT_FALSE(brake.isApplied());
}

TEST_F(Qel, EveryPageOfTheScriptEndsBetweenWordsAndFitsTheBoard) {
    std::vector<std::string_view> lines(QelNarrativeScript::FIGHTINTRO.begin(), QelNarrativeScript::FIGHTINTRO.end());
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        const auto& about = QelNarrativeScript::linesAbout(fighter);
        lines.insert(lines.end(), {about.boss, about.win});
        // A win line must fit on a single page; intro and boss lines may run over more.
        EXPECT_EQ(pagesOf(about.win, SCRIPT_PAGE_LENGTH).size(), 1) << about.win;
    }
    for (const std::string_view line : lines) {
        const std::vector<std::string> pages = pagesOf(line, SCRIPT_PAGE_LENGTH);
        // Only the first page of a longer line is checked for ending at a space.
        EXPECT_TRUE(pages.size() == 1 || pages.front().ends_with(' ')) << line;
        for (const std::string& text : pages) {
            // Each page is shown again on its own, so that its drawn height can be measured.
            narrator.playQelNarrative({.text = text, .pageLength = SCRIPT_PAGE_LENGTH});
            const auto& board = dynamic_cast<platform::Group&>(shown("NarrativeUI"));
            // Relies on the order of the group's children: the third must end more than 20 above
            // the lower edge of the second.
            EXPECT_LT(board.child(2).contentBounds().yMax, board.child(1).contentBounds().yMax - 20) << text;
        }
    }
}

} // namespace
} // namespace zorvane
