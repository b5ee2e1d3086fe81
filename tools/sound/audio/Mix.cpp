/*
 * Sums mono signals into a dry stereo pair and one reverb send, then turns both into a single
 * stereo result. Mix::add levels and pans each signal into these buffers. mixDown lets reverberate
 * make the room from the send and adds the high-passed dry pair on top, leaving the buffers
 * untouched. foldIntoLoop and limit work on finished audio and treat its end as joined to its
 * start.
 */
#include "tools/sound/audio/Mix.h"

#include "tools/sound/audio/Filter.h"
#include "tools/sound/audio/Reverb.h"

#include <algorithm>
#include <stdexcept>

namespace sound {
namespace {

constexpr double SILENCE = -90;
/// Below this there is nothing to hear, only headroom to lose.
constexpr double SUBSONIC = 32;
// The times in which the limiter's gain could fall from 1 to 0, and rise again.
constexpr double LIMITER_ATTACK = 0.006;
constexpr double LIMITER_RELEASE = 0.08;

// Each call has its own filter, so the channels share no state. `dry` must be at least as long as
// `room`.
void addDry(Signal& room, const Signal& dry) {
    Filter subsonic(SUBSONIC);
    for (std::size_t i = 0; i < room.size(); ++i)
        room[i] += static_cast<float>(subsonic.step(dry[i]).high);
}

/// Lowers the gains until none exceeds the one before by more than `time` allows, going twice round to pass the seam.
void limitRise(std::vector<double>& gains, double time) {
    // The release time of 0.08 s gives a step of 1/3528 per sample.
    const double step = 1 / (time * SAMPLE_RATE);
    double previous = 1;
    for (int lap = 0; lap < 2; ++lap)
        for (double& gain : gains)
            previous = gain = std::min(gain, previous + step);
}

} // namespace

Mix::Mix(double length, double decayTime) : _mSend(toSamples(length)), _mDecayTime(decayTime) {
    _mDry.resize(_mSend.size());
}

void Mix::add(const Signal& signal, double ownLevel, const Placement& placement) {
    // Negated so that NaN is refused too, along with the minus infinity that toDecibels gives for
    // zero.
    if (!(ownLevel > SILENCE))
        throw std::runtime_error("a signal of the mix is silent");
    const double gain = toGain(placement.level - ownLevel);
    // Maps pan to a quarter circle, so the squares of both gains keep a constant sum: -1 gives 1
    // and 0, the centre gives 0.707 twice.
    const double angle = (placement.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    const auto send = static_cast<float>(gain * placement.reverb);

    const std::size_t start = toSamples(placement.at);
    // A signal placed past the end leaves `start` above `end`, and nothing is added.
    const std::size_t end = std::min(start + signal.size(), _mSend.size());
    for (std::size_t i = start; i < end; ++i) {
        const float sample = signal[i - start];
        _mDry.left[i] += sample * left;
        _mDry.right[i] += sample * right;
        _mSend[i] += sample * send;
    }
}

Stereo Mix::mixDown() const {
    Stereo audio = reverberate(_mSend, _mDecayTime);
    addDry(audio.left, _mDry.left);
    addDry(audio.right, _mDry.right);
    return audio;
}

void foldIntoLoop(Stereo& audio, double length) {
    const std::size_t end = toSamples(length);
    // The modulo lets a tail longer than the loop wrap several times. Audio shorter than `length`
    // skips this and is padded with silence.
    for (std::size_t i = end; i < audio.size(); ++i) {
        audio.left[i % end] += audio.left[i];
        audio.right[i % end] += audio.right[i];
    }
    audio.resize(end);
}

void limit(Stereo& audio, double ceiling) {
    const double highest = toGain(ceiling);
    std::vector<double> gains(audio.size());
    for (std::size_t i = 0; i < audio.size(); ++i)
        gains[i] = highest / std::max<double>({highest, std::abs(audio.left[i]), std::abs(audio.right[i])});

    // Reversed, a limit on the rise becomes a limit on the fall. A gain of 0.5 at a peak is thus
    // approached over about 132 samples and left over 1764. Both passes only lower gains, so the
    // ceiling still holds.
    limitRise(gains, LIMITER_RELEASE);
    std::ranges::reverse(gains);
    limitRise(gains, LIMITER_ATTACK);
    std::ranges::reverse(gains);

    for (std::size_t i = 0; i < audio.size(); ++i) {
        audio.left[i] *= static_cast<float>(gains[i]);
        audio.right[i] *= static_cast<float>(gains[i]);
    }
}

} // namespace sound
