/*
 * Turns a mono signal into a stereo room sound. Each sample passes a low cut, a chain of diffusers
 * and then a set of delay lines that feed one another; even lines go to the left, odd ones to the
 * right. All state lives inside one call to reverberate, and what still rings when the input ends
 * is dropped.
 */
#include "tools/sound/audio/Reverb.h"

#include "tools/sound/audio/Filter.h"

#include <array>

namespace sound {
namespace {

// Lengths in samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> DIFFUSER_LENGTHS{113, 163, 379, 547};
constexpr std::array<std::size_t, 8> LINE_LENGTHS{1049, 1277, 1511, 1777, 2029, 2341, 2683, 3067};

constexpr double DIFFUSION = 0.65;
constexpr double TREBLE_LOSS = 0.3;
constexpr double LOW_CUT = 220;
constexpr double OUTPUT_GAIN = 0.4;

// A ring buffer. `oldest` must be read before `push` in each step, since `push` overwrites that
// very slot.
class Delay {
public:
    explicit Delay(std::size_t length) : _mSamples(length) {}

    double oldest() const { return _mSamples[_mNext]; }
    void push(double sample) {
        _mSamples[_mNext] = sample + DENORMAL_GUARD;
        if (++_mNext == _mSamples.size())
            _mNext = 0;
    }

private:
    std::vector<double> _mSamples;
    std::size_t _mNext = 0;
};

struct Line {
    Delay delay;
    double feedback;
    double output = 0;
};

/// Smears a click into a burst without colouring it.
double diffuse(std::vector<Delay>& diffusers, double sample) {
    for (Delay& delay : diffusers) {
        const double delayed = delay.oldest();
        const double fed = sample + DIFFUSION * delayed;
        delay.push(fed);
        // The opposite signs make this an all-pass: a click of 1 leaves as -0.65 at once, then
        // 0.5775 one delay later.
        sample = delayed - DIFFUSION * fed;
    }
    return sample;
}

/// Feeds every line with the input and with a lossless blend of all the lines.
void circulate(std::vector<Line>& lines, double input) {
    double sum = 0;
    for (Line& line : lines) {
        // Keeping 30% of the previous output is a gentle low-pass, so treble dies sooner than
        // bass.
        line.output = std::lerp(line.delay.oldest() * line.feedback, line.output, TREBLE_LOSS);
        sum += line.output;
    }
    // A second loop, because `sum` must hold all lines before any is fed. A lone 1 returns as 0.75
    // to its own line and -0.25 to the other seven, whose squares again add up to 1.
    for (Line& line : lines)
        line.delay.push(input + line.output - sum * 2 / LINE_LENGTHS.size());
}

} // namespace

Stereo reverberate(const Signal& input, double decayTime) {
    std::vector<Delay> diffusers(DIFFUSER_LENGTHS.begin(), DIFFUSER_LENGTHS.end());
    std::vector<Line> lines;
    // Longer lines lose more per pass, so all decay alike: with a decay of 1 s, 1049 samples cost
    // 1.43 dB.
    for (const std::size_t length : LINE_LENGTHS)
        lines.push_back({Delay(length), toGain(-60 * toSeconds(length) / decayTime)});

    Filter lowCut(LOW_CUT);
    Stereo room;
    room.resize(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        circulate(lines, diffuse(diffusers, lowCut.step(input[i]).high));
        for (std::size_t line = 0; line < lines.size(); ++line)
            (line % 2 == 0 ? room.left : room.right)[i] += static_cast<float>(OUTPUT_GAIN * lines[line].output);
    }
    return room;
}

} // namespace sound
