// Plays notes on the recorded instruments of the sound font, one instrument at a time, dry and in mono.
#pragma once

#include "tools/sound/audio/Signal.h"

#include <memory>

namespace sound {

/// An instrument's address in the sound font.
struct Preset {
    int program = 0;
    int bank = 0;
};

struct Note {
    double start = 0;
    double length = 0;
    int key = 0;          ///< As in MIDI: middle C is 60.
    int velocity = 0;     ///< From 1 to 127.
    bool scooped = false; ///< Slides up into its pitch.
};

class Sampler {
public:
    /// Throws when the sound font cannot be loaded.
    Sampler();
    ~Sampler();

    Signal play(Preset preset, const std::vector<Note>& notes, double length);

private:
    struct Synthesiser;
    std::unique_ptr<Synthesiser> _mSynthesiser;
};

} // namespace sound
