/*
 * Builds an effect from layers and gives it a common finish. Sampled and ready-made layers alike
 * pass through Effect::add, which measures their punch so that placement levels compare how hard
 * they strike. Effect::finish mixes them down and hands the result to finishEffect.
 */
#include "tools/sound/effects/Effect.h"

#include "tools/sound/score/Harmony.h"

#include <algorithm>

namespace sound {
namespace {

constexpr int VELOCITY = 112;
constexpr double CEILING = -4.5;
constexpr double FADE_SHARE = 0.2;
constexpr double AUDIBLE = -66;

// The left channel alone decides, and both lose the same count, so they stay aligned. If nothing
// there is audible, everything is removed.
void trimStart(Stereo& audio) {
    const auto first =
        std::ranges::find_if(audio.left, [](float sample) { return std::abs(sample) > toGain(AUDIBLE); });
    const auto silent = first - audio.left.begin();
    for (Signal* channel : {&audio.left, &audio.right})
        channel->erase(channel->begin(), channel->begin() + silent);
}

void fadeOut(Stereo& audio) {
    const double length = FADE_SHARE * static_cast<double>(audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Of 1000 samples the last 200 fade: at sample 900 the gain is 0.5, squared to 0.25.
        const auto gain = static_cast<float>(std::min(1.0, static_cast<double>(audio.size() - i) / length));
        audio.left[i] *= gain * gain;
        audio.right[i] *= gain * gain;
    }
}

} // namespace

Effect::Effect(double length, double roomDecay) : _mLength(length), _mMix(length, roomDecay) {}

void Effect::add(const Signal& layer, const Placement& placement) {
    _mMix.add(layer, punchLevel(layer), placement);
}

void Effect::play(const Instrument& instrument, std::string_view pitches, double hold, const Placement& placement,
                  double gap) {
    std::vector<Note> notes;
    // The count so far sets each start, so a gap of 0 makes a chord.
    for (const std::string_view pitch : split(pitches, ' '))
        notes.push_back({gap * static_cast<double>(notes.size()), hold, keyOf(pitch), VELOCITY});
    add(_mSampler.play(instrument.preset, notes, _mLength), placement);
}

void Effect::strike(const Instrument& drum, char letter, const Placement& placement) {
    add(_mSampler.play(drum.preset, {{0, _mLength, drum.stroke(letter).key, VELOCITY}}, _mLength), placement);
}

Stereo Effect::finish(double punch) const {
    return finishEffect(_mMix.mixDown(), punch);
}

Stereo finishEffect(Stereo audio, double punch) {
    // The level comes first because trimming compares with a fixed threshold, and limiting comes
    // last to catch peaks that the gain has raised.
    audio.amplify(punch - punchLevel(audio));
    trimStart(audio);
    fadeOut(audio);
    limit(audio, CEILING);
    return audio;
}

} // namespace sound
