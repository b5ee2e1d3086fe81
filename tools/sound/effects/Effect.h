// An effect being put together from layers. A layer's level is that of its loudest moment.
#pragma once

#include "tools/sound/audio/Mix.h"
#include "tools/sound/audio/Sampler.h"
#include "tools/sound/score/Instrument.h"

namespace sound {

// How hard an effect strikes, by punchLevel(). The music runs at about -21.
inline constexpr double OVERLAPPING_PUNCH = -17; ///< For what is started on several updates in a row, and so piles up.
inline constexpr double PLAIN_PUNCH = -13.5;
inline constexpr double GRAND_PUNCH = -11;

class Effect {
public:
    Effect(double length, double roomDecay);

    void add(const Signal& layer, const Placement& placement);
    /// Pitches, such as "D4 A4", held for `hold` and each begun `gap` after the one before.
    void play(const Instrument& instrument, std::string_view pitches, double hold, const Placement& placement,
              double gap = 0);
    void strike(const Instrument& drum, char letter, const Placement& placement);

    Stereo finish(double punch) const;

private:
    double _mLength;
    Mix _mMix;
    Sampler _mSampler;
};

/// Gives a recording an effect's level and ceiling, starts it on its first sound and fades its end.
Stereo finishEffect(Stereo audio, double punch);

} // namespace sound
