// Audio in memory, and how it is measured. Times are in seconds, frequencies in hertz, and levels in decibels below
// full scale, which is a sample of 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sound {

inline constexpr int SAMPLE_RATE = 44100;

using Signal = std::vector<float>;

/// Two channels of one length.
struct Stereo {
    Signal left;
    Signal right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t length);
    void amplify(double decibels);
};

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

inline double toGain(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double toDecibels(double gain) {
    return 20 * std::log10(gain);
}

double peakLevel(const Stereo& audio);
double rmsLevel(const Stereo& audio);

/// The RMS level of the loudest twentieth of a second: how hard a short sound strikes.
double punchLevel(const Signal& signal);
double punchLevel(const Stereo& audio);

/// How loud an instrument seems while it plays: weighted as the ear weights frequencies, its rests left out.
double playingLevel(const Signal& signal);

} // namespace sound
