// A two-pole state-variable filter. It stays stable while its frequency is swept, which most of the effects do.
#pragma once

#include "tools/sound/audio/Signal.h"

#include <numbers>

namespace sound {

/// Added to the input of anything that feeds back, which would otherwise decay into slow denormal numbers.
inline constexpr double DENORMAL_GUARD = 1e-18;

class Filter {
public:
    /// The resonance at which the low and high outputs have no peak.
    static constexpr double FLAT = std::numbers::sqrt2 / 2;

    struct Outputs {
        double low;
        double band; ///< Unity gain at the centre.
        double high;
    };

    explicit Filter(double frequency, double resonance = FLAT) : _mDamping(1 / resonance) { tune(frequency); }

    void tune(double frequency) {
        _mSlope = std::tan(std::numbers::pi * frequency / SAMPLE_RATE);
        _mScale = 1 / (1 + _mSlope * (_mSlope + _mDamping));
    }

    Outputs step(double input) {
        const double high = (input + DENORMAL_GUARD - (_mDamping + _mSlope) * _mBand - _mLow) * _mScale;
        const double band = _mSlope * high + _mBand;
        const double low = _mSlope * band + _mLow;
        _mBand = band + _mSlope * high + DENORMAL_GUARD;
        _mLow = low + _mSlope * band;
        return {low, band * _mDamping, high};
    }

private:
    double _mDamping;
    double _mSlope = 0;
    double _mScale = 0;
    double _mBand = 0;
    double _mLow = 0;
};

} // namespace sound
