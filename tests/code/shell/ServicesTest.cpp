/*
 * Checks the services around the game: the calls made to ad networks, the music and sound
 * switches, and the loading screen with its text, map and name plate. The headless host records
 * the ad calls, and tests move timers and transitions on with tick and run. Game, audio and scene
 * all hang on that one host, so each test begins with a new set of them.
 */
#include "code/shell/AudioChannels.h"
#include "code/shell/LoadingResourceUI.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/ExpectError.h"

#include <gmock/gmock.h>

namespace zorvane {
namespace {

using platform::Audio;

class ShellTest : public testing::Test {
protected:
    // Declared first because the members below are built from it; it is also destroyed last.
    platform::HeadlessHost host;
    GameContext game{host.platform()};
    Audio& audio = host.platform().audio();
    vandrel::Scene& scene = game.scenes.BattleLoadScene;
};

TEST_F(ShellTest, EachNetworkIsAskedInItsOwnWayAndOnlySomeHideTheirAds) {
    using enum AdProvider;
    using enum AdType;
    struct Case {
        AdProvider network;
        AdType kind;
        std::vector<std::string> calls;
    };
    // BOTTOM moves only the ADMOB banner, to 550; the INMOBI banner stays at 0. CHARTBOOST gets no
    // call at all.
    const Case cases[] = {
        {ADMOB, BANNER_AD, {"initialize admob ca-app-pub-4093315208917734/1186404993", "show banner 0 550", "hide"}},
        {ADMOB,
         FULLSCREEN_AD,
         {"initialize admob ca-app-pub-2201749380031168/9930177405", "show interstitial 0 0", "hide"}},
        {VUNGLE, FULLSCREEN_AD, {"initialize vungle ", "show interstitial 0 0"}},
        {INMOBI, BANNER_AD, {"initialize inmobi e4f1a8b7d2c96e0f5a3b8c1d7e2f9a60", "show banner 0 0", "hide"}},
        {CHARTBOOST, FULLSCREEN_AD, {}},
    };
    for (const Case& request : cases) {
        host.clearRecords();
        // A new service for each case, so the initialize call is expected every time.
        AdService ads(host.platform().ads());
        ads.ShowAd(request.network, request.kind, AdPosition::BOTTOM);
        // Called for each network, but VUNGLE passes nothing on.
        ads.HideAd();
        EXPECT_EQ(host.adCalls(), request.calls);
    }
}

TEST_F(ShellTest, EachSwitchMutesAllOfItsOwnChannelsAndNoOthers) {
    // Channels count from 1: the first two carry music and the rest effects.
    const auto expectVolumes = [&](double music, double effects) {
        for (int channel = 1; channel <= Audio::CHANNEL_COUNT; ++channel)
            EXPECT_EQ(audio.volume(channel), channel <= 2 ? music : effects) << "channel " << channel;
    };
    // A switch returns its new state, so false means muted. The sound comes back while the music
    // is still off, which shows that neither switch disturbs the other.
    EXPECT_FALSE(ToggleGameSound(game));
    expectVolumes(1, 0);
    EXPECT_FALSE(ToggleGameMusic(game));
    EXPECT_TRUE(ToggleGameSound(game));
    expectVolumes(0, 1);
    EXPECT_TRUE(ToggleGameMusic(game));
    expectVolumes(1, 1);
}

TEST_F(ShellTest, StoppingTheEffectsSparesOnlyTheMusic) {
    const platform::SoundPtr sound = audio.loadSound("any.ogg");
    // Every channel is made busy first, so a channel found silent afterwards was stopped by the
    // call.
    for (int channel = 1; channel <= Audio::CHANNEL_COUNT; ++channel)
        audio.play(sound, {.channel = channel});
    stopSoundEffects(audio);
    for (int channel = 1; channel <= Audio::CHANNEL_COUNT; ++channel)
        EXPECT_EQ(audio.isPlaying(channel), channel <= 2) << "channel " << channel;
}

TEST_F(ShellTest, LoadingScreenNeedsAName) {
    EXPECT_ERROR(CreateLoadingResourceUI(game, ""),
                 "CreateLoadingResourceUIException: Unable to create loading screen. "
                 "No name given! Please specify Unique name in project");
}

TEST_F(ShellTest, LoadingTextCyclesThroughThreeDots) {
    const auto plain = CreateLoadingResourceUI(game, "Plain");
    const auto dotted = CreateLoadingResourceUI(game, "Dotted", {.text = "LOADING"});
    // Each run of 600 ms covers one change. After three dots the text returns to none, so the
    // fifth step matches the first. The screen that was given no text keeps its fixed one.
    for (const char* text : {"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}) {
        host.run(600);
        EXPECT_EQ(dotted->getText(), text);
        EXPECT_EQ(plain->getText(), "Loading...");
    }
}

TEST_F(ShellTest, LoadingScreenComesHiddenAndLeavesNothingRunning) {
    auto loading = CreateLoadingResourceUI(game, "Loading", {.fighter = FighterId::GHANA_TESONA});
    const platform::DisplayObject& shown = loading->element().getDisplayObject();
    host.tick();
    EXPECT_FALSE(shown.isShown());
    EXPECT_FALSE(scene.getGameObjectByName("LoadFighterNameObject")) << "no stage was given";
    loading->element().show();
    EXPECT_TRUE(shown.isShown());
    EXPECT_TRUE(game.engine.maps.hasMap("LoadScreenMap"));

    // Destroying the screen has to take its map and its timers along, or the text would go on
    // changing for a screen that is gone.
    loading.reset();
    EXPECT_FALSE(shown.isShown());
    EXPECT_FALSE(game.engine.maps.hasMap("LoadScreenMap"));
    EXPECT_EQ(host.platform().timers().pendingCount(), 0u);
}

TEST_F(ShellTest, NamePlateFliesInFadingUpAndThenDrifts) {
    const auto loading =
        CreateLoadingResourceUI(game, "Loading", {.fighter = FighterId::GHANA_TESONA, .stage = StageId::EGYPT_STAGE});
    const platform::DisplayObject& plate = scene.getGameObjectByName("LoadFighterNameObject")->getDisplayObject();
    const double restingX = 525;
    host.tick();
    EXPECT_NEAR(plate.alpha(), 0.28, 0.01);
    // After 33 ticks in all the plate is more than 1 beyond its resting place, and the next tick
    // puts it back within 1 of it.
    host.tick(32);
    EXPECT_GT(plate.x(), restingX + 1);
    host.tick();
    // The drift is measured from here and not from 525, since arrival is only exact to within 1
    // and the drift is checked to 0.1. It is 18 to the left in 100 ticks, or 0.18 a tick.
    const double arrival = plate.x();
    EXPECT_NEAR(arrival, restingX, 1);
    host.tick(100);
    EXPECT_NEAR(plate.x(), arrival - 18, 0.1);
    EXPECT_EQ(plate.alpha(), 1);
}

} // namespace
} // namespace zorvane
