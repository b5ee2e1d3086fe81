/*
 * Plays through the select screen as a shop: which fighters are owned, what the others cost and
 * what a purchase changes. Each shop test plants a saved progress through openShop, taps heads or
 * the unlock button by the element names that shopRow gives for a fighter, and then compares the
 * choice in the game context with what is on show. Two tests go further, one into a second run of
 * the game on the same saved files and one into a battle with each playable fighter.
 */
#include "code/menus/ShopRows.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "tests/code/menus/MenuTest.h"

namespace zorvane {
namespace {

using enum FighterId;
using platform::Color;

constexpr const char* UNLOCK_BUTTON = "UnlockFighterButtonUI";

class FighterShopTest : public MenuTest {
protected:
    // The progress is replaced after the start screen and before the select screen, so that the
    // latter is entered with it. Set any later, it would not be what the shop opens with.
    void openShop(const GameStatisticsStorage& progress) {
        driver.goToStart();
        game.statistics = progress;
        driver.goToSelect();
    }

    // The cast is to a reference, so an element of another type throws and fails the test instead
    // of yielding null.
    platform::Sprite& sprite(std::string_view element) { return dynamic_cast<platform::Sprite&>(shown(element)); }
    platform::Sprite& head(FighterId fighter) { return sprite(shopRow(fighter).headName); }
    void tapHead(FighterId fighter) { driver.tap(shopRow(fighter).headName); }
    std::string walletText() {
        auto& panel = dynamic_cast<platform::Group&>(shown("SavedCoinsGroupUI"));
        return dynamic_cast<platform::Text&>(panel.child(2)).text();
    }

    // Exactly one stance may be visible and playing, and it must agree with the stored choice.
    // Checking the hidden ones too catches a stance left running after a change.
    void expectOnStage(FighterId chosen, int namePlate) {
        EXPECT_EQ(game.FighterSelection, chosen);
        EXPECT_EQ(sprite("FighterNamesCollectionUI").frame(), namePlate);
        for (const FighterId fighter : PLAYABLE_FIGHTERS) {
            const platform::Sprite& stance = sprite(shopRow(fighter).stanceName);
            EXPECT_EQ(stance.isShown(), fighter == chosen);
            EXPECT_EQ(stance.isPlaying(), fighter == chosen);
        }
    }
};

TEST_F(FighterShopTest, NewPlayerHasGhanaAndSeesThePriceOfTheRest) {
    openShop({});
    expectOnStage(GHANA_TESONA, 5);
    const std::pair<FighterId, const char*> prices[] = {{NIGERIA_WEMBARA, "10000"},
                                                        {KENYA_LORUN_VARUTE, "45000"},
                                                        {EGYPT_SEKHORA, "60000"},
                                                        {SOUTH_AFRICA_TUVO, "35000"},
                                                        {ETHOPIA_SAFARI, "80000"}};
    // With an empty wallet each tap must leave the choice alone, which the check after the loop
    // confirms.
    for (const auto& [fighter, price] : prices) {
        tapHead(fighter);
        EXPECT_EQ(head(fighter).frame(), 1);
        EXPECT_EQ(head(fighter).tint(), Color::grey(0.7));
        EXPECT_TRUE(driver.isShown(shopRow(fighter).priceName));
        EXPECT_EQ(dynamic_cast<platform::Text&>(shown(shopRow(fighter).priceName)).text(), price);
        EXPECT_FALSE(driver.isShown(UNLOCK_BUTTON));
    }
    expectOnStage(GHANA_TESONA, 5);
    EXPECT_EQ(head(GHANA_TESONA).frame(), 2);
    EXPECT_FALSE(driver.isShown(shopRow(GHANA_TESONA).priceName));
}

TEST_F(FighterShopTest, SelectSoundPlaysOnlyWhenTheChoiceChanges) {
    openShop({.FighterSelectionStatus = {GHANA_TESONA, EGYPT_SEKHORA, SOUTH_AFRICA_TUVO}});
    expectOnStage(EGYPT_SEKHORA, 3);
    EXPECT_EQ(head(SOUTH_AFRICA_TUVO).frame(), 2);
    tapHead(EGYPT_SEKHORA);
    // Three plays are on record although the choice has not changed since opening, and tapping the
    // fighter already on stage must not add one. The change below makes it four.
    EXPECT_EQ(host.timesPlayed("fighterselect.ogg"), 3);
    tapHead(SOUTH_AFRICA_TUVO);
    expectOnStage(SOUTH_AFRICA_TUVO, 4);
    EXPECT_EQ(host.timesPlayed("fighterselect.ogg"), 4);
}

TEST_F(FighterShopTest, UnlockButtonFollowsTheLastLockedHeadTapped) {
    // One coin short of the 45000 for KENYA_LORUN_VARUTE, but enough for the fighters at 10000 and
    // 35000. So the button is there on opening and goes when the one just out of reach is tapped.
    openShop({.SavedCollectedCoins = 44999});
    EXPECT_TRUE(driver.isShown(UNLOCK_BUTTON));
    EXPECT_EQ(head(NIGERIA_WEMBARA).tint(), (Color{0, 0.5, 0}));
    EXPECT_EQ(head(ETHOPIA_SAFARI).tint(), platform::WHITE);
    tapHead(KENYA_LORUN_VARUTE);
    EXPECT_FALSE(driver.isShown(UNLOCK_BUTTON));
    EXPECT_FALSE(driver.isShown("UnlockBitmapTextUI"));

    // The tap on an owned fighter must not make the button forget the locked one tapped before it.
    // The purchase therefore costs 35000 and leaves 44999 - 35000 = 9999.
    tapHead(SOUTH_AFRICA_TUVO);
    tapHead(GHANA_TESONA);
    driver.tap(UNLOCK_BUTTON);
    expectOnStage(SOUTH_AFRICA_TUVO, 4);
    EXPECT_EQ(walletText(), "9999");
}

TEST_F(FighterShopTest, PurchaseIsPaidOnceAndSurvivesARestart) {
    // Exactly the price, so this also shows that a wallet that ends at 0 is enough.
    openShop({.SavedCollectedCoins = 45000});
    driver.chooseFighter(KENYA_LORUN_VARUTE);
    host.tap(shown(UNLOCK_BUTTON));
    EXPECT_EQ(walletText(), "0");
    EXPECT_FALSE(driver.isShown(shopRow(KENYA_LORUN_VARUTE).priceName));

    // A second host that shares nothing with the first but the documents folder, so the choice and
    // the empty wallet can only come from what was saved there.
    platform::HeadlessHost nextDay({.documentsFolder = host.platform().files().path("")});
    support::GameDriver restarted(nextDay);
    restarted.goToSelect();
    EXPECT_EQ(restarted.context().FighterSelection, KENYA_LORUN_VARUTE);
    EXPECT_EQ(restarted.context().statistics.SavedCollectedCoins, 0);
}

TEST(FullRosterTest, EveryFighterCanBeTakenIntoBattle) {
    for (const FighterId fighter : PLAYABLE_FIGHTERS) {
        platform::HeadlessHost host;
        support::GameDriver driver(host, support::GameDriver::fullRoster());
        driver.pressFight(fighter);
        driver.runUntilScreen(screens::BATTLE);
        EXPECT_EQ(driver.context().FighterSelection, fighter);
    }
}

} // namespace
} // namespace zorvane
