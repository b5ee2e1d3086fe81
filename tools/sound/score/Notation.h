// The notation of the scores. Music is written on a grid of pulses, as bell patterns are, with `|` between bars.
//
// A pitched part has one word for each pulse of the bar, or one for every two pulses, or one for the whole bar:
//
//     C4  F#5  Bb2   a note (C4 is middle C)      E4+G4   notes together
//     x              the chord of the chart       1 to 9  that note of the chord, counted from the bottom
//     -              hold the note before         .       rest
//     G4!  G4?       accented, ghosted            /G4     slid into from below
//     G4~            rolled, as a marimba or a lute sustains a note
//
// A drum part has one letter for each pulse, and spaces only group them. The instrument says which stroke a letter
// is. A capital is accented, and `.` is a rest.
//
// A bar of the wrong length, or a sign that means nothing, throws.
#pragma once

#include "tools/sound/score/Instrument.h"

#include <string_view>
#include <vector>

namespace sound {

/// One written note, chord or stroke.
struct Mark {
    int pulse = 0;
    int pulses = 1;
    std::vector<int> keys;
    int chordNote = 0; ///< Where no keys are written: which note of the chart's chord, or 0 for all of them.
    double force = 1;  ///< Against a plain note.
    bool scooped = false;
    bool rolled = false;
};

struct Phrase {
    int pulses = 0;
    std::vector<Mark> marks;
};

Phrase readPhrase(std::string_view notation, const Instrument& instrument, int pulsesPerBar);

} // namespace sound
