// The files that the build made, decoded as the game will hear them.
#include "tools/sound/audio/OggFile.h"
#include "tools/sound/effects/Effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace sound {
namespace {

const std::filesystem::path SOUNDS = GAME_ASSETS "/sounds";
// The loudness, in decibels, that music is held to within 1.5. The bounds for effects and for the
// loop's ends are set relative to it.
constexpr double MUSIC_RMS = -20;

// Lengths are in seconds. A track that names no longest may last up to two minutes.
struct Expected {
    std::string name;
    double shortest;
    double longest = 120;
};

const std::vector<Expected> MUSIC{
    {"titlemusic", 45}, {"figterselectmusic", 30}, {"nigeriastage", 45},     {"ghanastage", 45},
    {"kenyastage", 45}, {"egyptstage", 45},        {"southafricastage", 45}, {"ethiopiastage", 45},
};

// A super move's sound lasts as long as its animation, and is over when the victims wake a second later.
const std::vector<Expected> EFFECTS{
    {"vandrelintro", 3, 6.5},
    {"start", 0.3, 2},
    {"fighterselect", 0.1, 0.5},
    {"whoosh", 0.1, 0.3},
    {"hit", 0.1, 0.3},
    {"tesonnichargesound", 0.3, 0.8},
    {"safaridash", 0.3, 0.8},
    {"bagomoneydrop", 0.3, 1.5},
    {"monsterattack", 0.2, 0.6},
    {"enemykosound", 0.5, 2},
    {"kosound2", 1, 3},
    {"safaridie", 1, 3},
    {"tesonni_sp", 1.5, 2.5},
    {"tuvozekro_sp", 1.83, 2.83},
    {"ruwembara_sp", 1.86, 2.86},
    {"sekoran_sp", 5, 6},
};

Stereo load(const std::string& name) {
    return readOgg(SOUNDS / (name + ".ogg"));
}

// Copies `length` seconds starting at `from`. The range is not checked here, so it must lie within
// the audio; the tests first assert a shortest length.
Stereo excerpt(const Stereo& audio, double from, double length) {
    const auto cut = [&](const Signal& channel) {
        const float* first = channel.data() + toSamples(from);
        return Signal(first, first + toSamples(length));
    };
    return {cut(audio.left), cut(audio.right)};
}

double lengthOf(const Stereo& audio) {
    return toSeconds(audio.size());
}

/// The largest step between neighbouring samples in the 10 ms on either side of the seam, the seam itself aside.
float largestStepNearSeam(const Signal& loop) {
    // At i = 1 this compares samples 1 and 0, and the last two; no pair joins the last sample to
    // the first. The loop must be longer than 10 ms.
    float largest = 0;
    for (std::size_t i = 1; i < toSamples(0.01); ++i)
        largest = std::max(
            {largest, std::abs(loop[i] - loop[i - 1]), std::abs(loop[loop.size() - i] - loop[loop.size() - i - 1])});
    return largest;
}

void addAt(Stereo& sum, const Stereo& audio, double time) {
    const std::size_t start = toSamples(time);
    // Taking the larger size keeps the tail of a longer sound that was added earlier.
    sum.resize(std::max(sum.size(), start + audio.size()));
    for (std::size_t i = 0; i < audio.size(); ++i) {
        sum.left[start + i] += audio.left[i];
        sum.right[start + i] += audio.right[i];
    }
}

std::string contentsOf(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(SoundFiles, MusicIsEvenlyLoudLeavesHeadroomAndLoopsWithoutClickOrGap) {
    for (const auto& [name, shortest, longest] : MUSIC) {
        SCOPED_TRACE(name);
        const Stereo music = load(name);
        // An assertion, not an expectation, as the excerpts below would reach outside a track that
        // is too short. It ends the whole test, so later tracks go unchecked.
        ASSERT_GE(lengthOf(music), shortest);
        EXPECT_LE(lengthOf(music), longest);
        EXPECT_NEAR(rmsLevel(music), MUSIC_RMS, 1.5);
        EXPECT_LT(peakLevel(music), -5);

        // On looping, the last sample is followed by the first. That step clicks if it stands out,
        // so it may be no larger than the steps around it.
        for (const Signal* channel : {&music.left, &music.right})
            EXPECT_LE(std::abs(channel->front() - channel->back()), largestStepNearSeam(*channel));
        // A loop that fades out or starts late would leave a gap, so both ends must be louder than
        // -40.
        EXPECT_GT(rmsLevel(excerpt(music, lengthOf(music) - 0.02, 0.01)), MUSIC_RMS - 20);
        EXPECT_GT(rmsLevel(excerpt(music, 0, 0.005)), MUSIC_RMS - 20);
    }
}

TEST(SoundFiles, EffectsStartAtOnceStandAboveTheMusicAndDieAwayUnclipped) {
    for (const auto& [name, shortest, longest] : EFFECTS) {
        SCOPED_TRACE(name);
        const Stereo effect = load(name);
        ASSERT_GE(lengthOf(effect), shortest);
        EXPECT_LE(lengthOf(effect), longest);
        EXPECT_GT(peakLevel(excerpt(effect, 0, 0.01)), -36);
        EXPECT_GT(punchLevel(effect), MUSIC_RMS + 2);
        EXPECT_LT(peakLevel(effect), -2);
        // The 4 ms read stop 1 ms short of the end, which leaves room for rounding to whole
        // samples.
        EXPECT_LT(peakLevel(excerpt(effect, lengthOf(effect) - 0.005, 0.004)), -55);
    }
}

TEST(SoundFiles, SoundsThatAComboRestartsOnEveryUpdateDoNotClip) {
    // The first pair is spelt out to give the list its element type.
    for (const auto& [name, updates] : {std::pair{"whoosh", 7}, {"tesonnichargesound", 4}}) {
        const Stereo effect = load(name);
        Stereo pile;
        for (int update = 0; update < updates; ++update)
            addAt(pile, effect, update / 60.0);
        EXPECT_LT(peakLevel(pile), -1) << name;
    }
}

TEST(SoundFiles, MakingASoundAgainGivesTheSameBytes) {
    const std::filesystem::path again = std::filesystem::path(GAME_ASSETS).parent_path() / "hit-again.ogg";
    writeOgg(again, hit());
    // Comparing inside EXPECT_TRUE keeps the files' bytes out of a failure message.
    EXPECT_TRUE(contentsOf(again) == contentsOf(SOUNDS / "hit.ogg"));
    std::filesystem::remove(again);
}

} // namespace
} // namespace sound
