/*
 * Makes signals sample by sample. Every shape goes through shaped(), which takes the length from
 * the volume curve and multiplies that curve into what a source returns. The sources keep
 * oscillators, filters or a larynx in the calling function, and as these remember their state,
 * samples must be made once each and in order. saturated() comes afterwards, as it has to know a
 * finished signal's peak.
 */
#include "tools/sound/effects/Synthesis.h"

#include "tools/sound/audio/Dice.h"
#include "tools/sound/audio/Filter.h"

#include <algorithm>
#include <array>

namespace sound {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double STRIKE_TIME = 0.001;
constexpr double FLUTTER_DEPTH = 0.4;
constexpr double CRACKLE_RESONANCE = 4;

/// Counts the cycles of a pitch that may change.
class Oscillator {
public:
    // Adds up small steps instead of multiplying pitch by time, so a gliding pitch bends the wave
    // without a jump in phase.
    double advance(double pitch) { return _mCycles += pitch / SAMPLE_RATE; }

private:
    double _mCycles = 0;
};

/// The buzz of the vocal folds. No two cycles have quite the same pitch or strength, and in a growl every second one
/// is weak.
class Larynx {
public:
    explicit Larynx(double rasp) : _mRasp(rasp) {}

    double step(double pitch, Dice& dice) {
        const double stride = pitch * _mDetune / SAMPLE_RATE;
        _mPhase += stride;
        if (_mPhase >= 1) {
            _mPhase -= 1;
            _mIsWeakCycle = !_mIsWeakCycle;
            _mDetune = 1 + dice.within(CLEAR_JITTER + RASP_JITTER * _mRasp);
            // With a rasp of 0.5, a weak cycle loses up to 0.5 of its strength and a strong one up
            // to 0.15. With none, both keep it all.
            _mStrength = 1 - _mRasp * dice.between(0, _mIsWeakCycle ? 1 : 0.3);
        }
        // The tooth of the saw falls over a few samples, as a sudden fall would alias.
        const double fall = FALL_SAMPLES * stride;
        const double saw = _mPhase < 1 - fall ? _mPhase / (1 - fall) : (1 - _mPhase) / fall;
        return saw * (_mStrength + dice.within(BREATH + _mRasp * BREATH));
    }

private:
    static constexpr double CLEAR_JITTER = 0.008;
    static constexpr double RASP_JITTER = 0.07;
    static constexpr double FALL_SAMPLES = 4;
    static constexpr double BREATH = 0.18;

    double _mRasp;
    double _mPhase = 0.8;
    double _mDetune = 1;
    double _mStrength = 1;
    bool _mIsWeakCycle = false;
};

/// Calls `source` with the time of each sample and with dice, which differ between signals of different lengths.
template <typename Source>
Signal shaped(const Curve& volume, Source source) {
    Signal signal(toSamples(volume.length()));
    Dice dice(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = toSeconds(i);
        signal[i] = static_cast<float>(volume.at(time) * source(time, dice));
    }
    return signal;
}

} // namespace

// Needs a `time` no earlier than the first point. The point found is strictly later than `time`,
// so the division is never by zero. Between {0.1, 1} and {1.1, 0.6}, a time of 0.6 is halfway and
// gives 0.8.
double Curve::at(double time) const {
    const auto next = std::ranges::upper_bound(_mPoints, time, {}, &Point::time);
    if (next == _mPoints.end())
        return _mPoints.back().value;
    const Point& previous = *std::prev(next);
    return std::lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

Curve struck(double length) {
    // Straight pieces that get flatter, much like a natural decay. `length` must exceed 1/150 of a
    // second, so that the third point comes after STRIKE_TIME.
    return {{0, 0}, {STRIKE_TIME, 1}, {length * 0.15, 0.55}, {length * 0.35, 0.22}, {length * 0.6, 0.06}, {length, 0}};
}

Signal tone(const Tone& shape) {
    Oscillator oscillator;
    return shaped(shape.volume, [&](double time, Dice&) {
        const double angle = TURN * oscillator.advance(shape.pitch.at(time));
        return std::sin(angle + shape.grit * std::sin(angle * shape.gritRatio));
    });
}

Signal noise(const Noise& shape) {
    Filter band(shape.centre.at(0), shape.resonance);
    Filter hiss(shape.centre.at(0));
    return shaped(shape.volume, [&](double time, Dice& dice) {
        constexpr double HISS_RATIO = 2.2;
        const double centre = shape.centre.at(time);
        band.tune(centre);
        hiss.tune(centre * HISS_RATIO);
        // A higher band is wider and would be louder, which is the volume curve's business.
        const double rush = hiss.step(band.step(dice.within(1)).band).low * std::sqrt(SAMPLE_RATE / centre);
        // Swings between 1 and 0.2, as the bracket with the cosine runs from 0 to 2. A flutter of
        // 0 leaves the factor at 1.
        return rush * (1 - FLUTTER_DEPTH * (1 - std::cos(TURN * shape.flutter * time)));
    });
}

Signal crackle(const Crackle& shape) {
    Filter ring(shape.centre, CRACKLE_RESONANCE);
    return shaped(shape.volume, [&](double time, Dice& dice) {
        // Each sample has a chance of rate / SAMPLE_RATE to click. The others feed in silence, so
        // that the last click rings on.
        if (dice.between(0, SAMPLE_RATE) >= shape.rate.at(time))
            return ring.step(0).band;
        ring.tune(shape.centre * std::exp2(dice.within(1)));
        return ring.step(dice.within(1)).band;
    });
}

Signal voice(const Voice& shape) {
    constexpr std::array WEIGHTS{1.0, -1.1, 0.7, -0.4};
    Larynx larynx(shape.rasp);
    std::array formants{Filter(shape.firstFormant.at(0), 5), Filter(shape.secondFormant.at(0), 7), Filter(2600, 10),
                        Filter(3500, 10)};
    return shaped(shape.volume, [&](double time, Dice& dice) {
        formants[0].tune(shape.firstFormant.at(time));
        formants[1].tune(shape.secondFormant.at(time));
        const double buzz = larynx.step(shape.pitch.at(time), dice);
        double sum = 0;
        for (std::size_t i = 0; i < formants.size(); ++i)
            sum += WEIGHTS[i] * formants[i].step(buzz).band;
        return sum;
    });
}

Signal saturated(Signal signal, double drive) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    // Brings the peak to `drive`, however loud the signal came in, so it must be neither empty nor
    // silent. With a drive of 3 the peak becomes tanh 3, about 0.995, and a sample a third as high
    // about 0.76.
    const double gain = drive / std::max(-lowest, highest);
    for (float& sample : signal)
        sample = static_cast<float>(std::tanh(sample * gain));
    return signal;
}

} // namespace sound
