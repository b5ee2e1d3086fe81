/*
 * Resizes and amplifies stereo audio and measures levels in several ways. Apart from peakLevel,
 * the measurements work on mean squares, over the whole audio or over overlapping windows, and
 * powerLevel turns the result into decibels. Stereo audio is first folded into one signal by
 * magnitude, which lets both forms of punchLevel share their code.
 */
#include "tools/sound/audio/Signal.h"

#include "tools/sound/audio/Filter.h"

#include <algorithm>
#include <numeric>

namespace sound {
namespace {

constexpr double PUNCH_WINDOW = 0.05;
constexpr double LOUDNESS_WINDOW = 0.4;
/// A window with less than this share of the loudest one's power counts as a rest.
constexpr double REST_POWER = 0.03;

/// The mean square of each window along the signal. Windows overlap by three quarters.
std::vector<double> windowPowers(const Signal& signal, double window) {
    // For 0.05 s this is 2205 samples, moved on by 551. A window under 4 samples would give a step
    // of zero and never end.
    const std::size_t length = toSamples(window);
    std::vector<double> powers;
    for (std::size_t start = 0; start < signal.size(); start += length / 4) {
        const float* first = signal.data() + start;
        const float* last = first + std::min(length, signal.size() - start);
        // Divides by the full window even when the signal runs out, as if silence followed. A
        // steady 0.5 lasting 0.02 s measures 0.25 * 882 / 2205 = 0.1, so shorter sounds strike
        // more softly.
        powers.push_back(std::inner_product(first, last, first, 0.0) / static_cast<double>(length));
    }
    return powers;
}

// Power is amplitude squared, hence the root: 0.25 becomes 0.5, about -6 dB.
double powerLevel(double power) {
    return toDecibels(std::sqrt(power));
}

/// The root mean square of the two channels, sample by sample.
Signal magnitude(const Stereo& audio) {
    // Equal channels keep their own level, while a sound in one channel alone comes out 3 dB
    // lower.
    Signal both(audio.size());
    std::ranges::transform(audio.left, audio.right, both.begin(),
                           [](float left, float right) { return std::sqrt((left * left + right * right) / 2); });
    return both;
}

/// Less of the lowest bass and more of the treble.
Signal earWeighted(Signal signal) {
    constexpr double TREBLE_LIFT = 0.6;
    Filter rumble(50);
    Filter treble(1500);
    for (float& sample : signal) {
        const double body = rumble.step(sample).high;
        // Subtracting the low output leaves the part above 1500 Hz, so high treble ends up at 1.6
        // times its level, about 4 dB more.
        sample = static_cast<float>(body + TREBLE_LIFT * (body - treble.step(body).low));
    }
    return signal;
}

} // namespace

void Stereo::resize(std::size_t length) {
    left.resize(length);
    right.resize(length);
}

void Stereo::amplify(double decibels) {
    const auto gain = static_cast<float>(toGain(decibels));
    for (std::size_t i = 0; i < size(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

double peakLevel(const Stereo& audio) {
    float peak = 0;
    for (std::size_t i = 0; i < audio.size(); ++i)
        peak = std::max({peak, std::abs(audio.left[i]), std::abs(audio.right[i])});
    return toDecibels(peak);
}

double rmsLevel(const Stereo& audio) {
    const Signal both = magnitude(audio);
    return powerLevel(std::inner_product(both.begin(), both.end(), both.begin(), 0.0) /
                      static_cast<double>(both.size()));
}

double punchLevel(const Signal& signal) {
    double loudest = 0;
    for (const double power : windowPowers(signal, PUNCH_WINDOW))
        loudest = std::max(loudest, power);
    return powerLevel(loudest);
}

double punchLevel(const Stereo& audio) {
    return punchLevel(magnitude(audio));
}

// Needs at least one sample, as an empty signal has no loudest window.
double playingLevel(const Signal& signal) {
    std::vector<double> powers = windowPowers(earWeighted(signal), LOUDNESS_WINDOW);
    // The gate lies about 15 dB under the loudest window, which itself always stays, so the mean
    // has something to divide by.
    const double gate = REST_POWER * std::ranges::max(powers);
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return powerLevel(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

} // namespace sound
