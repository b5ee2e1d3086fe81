/*
 * Plays sounds on the headless host and checks which channel answers, what disposal stops and how
 * lost files are reported. A play answers its channel number, or 0 when nothing plays, and the
 * host's clock decides when a sound has ended.
 */
#include "tests/platform/PlatformTest.h"

namespace platform {
namespace {

class AudioTest : public PlatformTest {
protected:
    Audio& audio = platform.audio();
    SoundPtr sound = audio.loadSound("hit.ogg");
};

TEST_F(AudioTest, SoundsTakeFreeChannelsAboveTheReservedOnes) {
    audio.reserveChannels(2);
    for (int channel = 3; channel <= Audio::CHANNEL_COUNT; ++channel)
        EXPECT_EQ(audio.play(sound), channel);
    EXPECT_EQ(audio.play(sound), 0);
    EXPECT_EQ(audio.play(sound, {.channel = 33}), 0);
    // Reserving keeps a channel from being picked automatically; it can still be asked for by
    // number. While it is busy, a second request gets 0 and does not cut the first sound off.
    EXPECT_EQ(audio.play(sound, {.channel = 1, .loopCount = FOREVER}), 1);
    EXPECT_EQ(audio.play(sound, {.channel = 1}), 0);

    host.run(5000);
    EXPECT_TRUE(audio.isPlaying(1));
    // The sounds that play once have run out by now, so the lowest unreserved channel is free
    // again.
    EXPECT_EQ(audio.play(sound), 3);
}

TEST_F(AudioTest, DisposingStopsOnlyThatSound) {
    audio.play(sound);
    audio.play(audio.loadStream("music.ogg"));
    audio.dispose(sound);
    // Disposal also empties the caller's pointer.
    EXPECT_EQ(sound, nullptr);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(2));
}

TEST_F(AudioTest, LostSoundIsReportedOnceAndIsSilent) {
    host.loseAsset("gone.ogg");
    EXPECT_EQ(audio.play(audio.loadSound("gone.ogg")), 0);
    EXPECT_EQ(audio.play(audio.loadStream("gone.ogg")), 0);
    EXPECT_THAT(host.reportedErrors(), ElementsAre("Missing or corrupt: gone.ogg"));
}

TEST_F(AudioTest, AKeptSoundIsDecodedAheadOnceAndLoadsSharedAndUnharmedByDisposal) {
    audio.keepDecoded("kept.ogg");
    audio.keepDecoded("kept.ogg");
    // Counted after both calls to keep the sound, so that the loads below must add no decoding.
    const int decodedBefore = host.soundsDecodedAtOnce();
    SoundPtr first = audio.loadSound("kept.ogg");
    const SoundPtr second = audio.loadSound("kept.ogg");
    EXPECT_EQ(host.soundsDecodedAtOnce(), decodedBefore);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);

    audio.dispose(first);
    // Disposing emptied one pointer, while the kept sound behind the other still plays.
    EXPECT_EQ(audio.play(second), 1);
    EXPECT_EQ(audio.loadSound("kept.ogg"), second);
}

TEST_F(AudioTest, AKeptSoundThatIsLostIsReportedWhenLoaded) {
    host.loseAsset("gone.ogg");
    audio.keepDecoded("gone.ogg");
    // Keeping a lost sound is silent; the report waits for a load.
    EXPECT_TRUE(host.reportedErrors().empty());
    EXPECT_EQ(audio.play(audio.loadSound("gone.ogg")), 0);
    EXPECT_THAT(host.reportedErrors(), ElementsAre("Missing or corrupt: gone.ogg"));
}

} // namespace
} // namespace platform
