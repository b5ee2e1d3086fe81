/*
 * Works the settings screen and its cheat overlay through taps and typed text, then checks the
 * labels, channel volumes, unlocked cheats and played sounds that result. The fixture's
 * constructor has already opened the settings screen when a test begins. The overlay has to be
 * opened before a code is submitted, because its text box and enter button belong to it.
 */
#include "platform/Text.h"
#include "tests/code/menus/MenuTest.h"

namespace zorvane {
namespace {

class SettingsTest : public MenuTest {
protected:
    SettingsTest() {
        driver.goToStart();
        driver.tap("SettingsUIBtn");
    }

    // Children count from zero, so this reads the button group's second child. A button built in
    // another way makes the reference cast throw, which fails the test.
    std::string label(std::string_view button) {
        return dynamic_cast<platform::Text&>(dynamic_cast<platform::Group&>(shown(button)).child(1)).text();
    }
    platform::TextBox* textBox() { return host.platform().input().focusedTextBox(); }
    void submit(const std::string& entry) {
        driver.type(entry);
        driver.tap("CheatEnterBtnUI");
    }

    // Refers to the live set, so a newly entered code shows here at once.
    std::set<Cheat>& cheats = game.statistics.GameCheatsUnlocked;
};

TEST_F(SettingsTest, SwitchesShowTheirStateAtOnceAndOnTheNextVisit) {
    driver.tap("MusicSettingsBtnUI");
    EXPECT_EQ(label("MusicSettingsBtnUI"), "Music Off");
    EXPECT_EQ(label("SoundSettingsBtnUI"), "Sound On");
    EXPECT_EQ(audio.volume(1), 0);
    driver.tap("SoundSettingsBtnUI");
    // Music is back on and sound is off now, the reverse of the labels checked above, so the next
    // visit cannot pass by showing either the first state or a default.
    driver.tap("MusicSettingsBtnUI");

    driver.tap("ExitSettingScreenBtnUI");
    driver.tap("SettingsUIBtn");
    EXPECT_EQ(label("MusicSettingsBtnUI"), "Music On");
    EXPECT_EQ(label("SoundSettingsBtnUI"), "Sound Off");
    EXPECT_EQ(audio.volume(3), 0);
}

TEST_F(SettingsTest, EachCodeSetsItsFlagInWhateverCaseItIsTyped) {
    const std::pair<const char*, Cheat> codes[] = {
        {"BLOOM", Cheat::RAPID_HEALTH_INCREASE_UNLOCKED},
        {"tulip", Cheat::LIFE_JAR_APPEAR_FREQUENTLY_UNLOCKED},
        {"ClayPot", Cheat::NO_EFFECT_FROM_HIT_UNLOCKED},
        {"featherbox", Cheat::ONE_BUTTON_COMBO_UNLOCKED},
        {"ka17t", Cheat::SUPER_MOVE_RAPID_FILL_UNLOCKED},
        {"DUSKWIND", Cheat::ALL_ENEMIES_START_WITH_HALF_LIFE_UNLOCKED},
        {"stonewheel", Cheat::ENEMY_CONFUSION_SPELL_UNLOCKED},
        {"goldfen", Cheat::UNLOCK_SEKHORAN},
    };
    driver.tap("CheatSettingsBtnUI");
    std::set<Cheat> expected;
    // The whole set is compared after each code, so a code that also sets a second flag or clears
    // an earlier one fails.
    for (const auto& [code, cheat] : codes) {
        submit(code);
        expected.insert(cheat);
        EXPECT_EQ(cheats, expected) << code;
        EXPECT_EQ(game.statistics.FighterSelectionStatus.contains(FighterId::EGYPT_SEKHORA),
                  cheat == Cheat::UNLOCK_SEKHORAN);
    }
    EXPECT_EQ(host.timesPlayed("start.ogg"), 8);
}

TEST_F(SettingsTest, WrongEntryOnlyEmptiesTheBox) {
    driver.tap("CheatSettingsBtnUI");
    // Spaces are not trimmed, a prefix is not enough, and letters with accents do not match plain
    // ones.
    for (const char* entry : {"", " BLOOM", "BLOOM ", "BLOO", "blööm"}) {
        submit(entry);
        EXPECT_EQ(textBox()->text(), "");
    }
    EXPECT_TRUE(cheats.empty());
    EXPECT_EQ(host.timesPlayed("start.ogg"), 0);
}

TEST_F(SettingsTest, CheatOverlayShieldsTheScreenUntilJustAfterItCloses) {
    driver.tap("CheatSettingsBtnUI");
    driver.tap("CreditsSettingsBtnUI");
    driver.tap("ExitCheatScreenBtnUI");
    EXPECT_FALSE(textBox());
    EXPECT_FALSE(driver.isShown("CheatEnterBtnUI"));
    // No time has passed since the overlay closed, so this tap is still swallowed; the same tap
    // works after 100 ms.
    driver.tap("ExitSettingScreenBtnUI");
    ASSERT_EQ(driver.screen(), screens::SETTINGS);

    host.run(100);
    driver.tap("ExitSettingScreenBtnUI");
    EXPECT_EQ(driver.screen(), screens::START);
}

TEST_F(SettingsTest, CheatOverlayOpensAfreshEveryTime) {
    driver.tap("CheatSettingsBtnUI");
    // If this text survived the closing, BLOOM would be added to it and match no code, leaving one
    // cheat at the end instead of two.
    driver.type("half a code");
    driver.tap("ExitCheatScreenBtnUI");
    host.run(100);
    driver.tap("CheatSettingsBtnUI");
    submit("BLOOM");
    driver.tap("ExitCheatScreenBtnUI");
    host.run(100);
    driver.tap("ExitSettingScreenBtnUI");
    driver.enterCheatCode("TULIP");
    EXPECT_EQ(cheats.size(), 2u);
}

} // namespace
} // namespace zorvane
