// The mixing desk: mono signals are placed in a stereo room, and the sum is brought to its final level.
#pragma once

#include "tools/sound/audio/Signal.h"

namespace sound {

struct Placement {
    double at = 0;
    double level = 0;  ///< Decibels, against the other signals of the mix.
    double pan = 0;    ///< From -1, left, to 1, right.
    double reverb = 0; ///< The share that is sent to the room.
};

class Mix {
public:
    /// Whatever runs past `length` is cut off. The room rings for `decayTime`.
    Mix(double length, double decayTime);

    /// `ownLevel` is the signal's measured level. It is taken off, so that the placement alone sets the balance.
    void add(const Signal& signal, double ownLevel, const Placement& placement);

    Stereo mixDown() const;

private:
    Stereo _mDry;
    Signal _mSend;
    double _mDecayTime;
};

/// Shortens the audio to `length` and lays what rang on past the end over the start.
void foldIntoLoop(Stereo& audio, double length);

/// Turns the audio down smoothly around each peak above `ceiling`. The end of the audio is taken to lead into its
/// start, so a loop stays seamless.
void limit(Stereo& audio, double ceiling);

} // namespace sound
