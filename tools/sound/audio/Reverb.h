// The room that everything is heard in: a network of delay lines that feed one another.
#pragma once

#include "tools/sound/audio/Signal.h"

namespace sound {

/// The room's answer alone, as long as the input. It falls by 60 dB in `decayTime`.
Stereo reverberate(const Signal& input, double decayTime);

} // namespace sound
