// A piece of music as it is written: who plays, and what each of them plays in each section. Plain data; Notation.h
// tells how to read the parts.
#pragma once

#include "tools/sound/audio/Mix.h"
#include "tools/sound/score/Instrument.h"

#include <string_view>
#include <vector>

namespace sound {

struct Player {
    std::string_view name;
    Instrument instrument;
    Placement seat;                     ///< The level is as heard while playing, with the tune at about 0.
    std::string_view chordFloor = "G3"; ///< The chart's chords are stacked upwards from here.
    int octave = 0;                     ///< Sounds this many octaves above what is written.
};

struct Part {
    std::string_view player;
    std::string_view notation; ///< Repeats until the section is full.
    std::string_view ending;   ///< A fill that takes the place of the section's last bars.
    bool once = false;         ///< Played at the start of the section, and not repeated.
};

inline Part once(std::string_view player, std::string_view notation) {
    return {.player = player, .notation = notation, .once = true};
}

using Parts = std::vector<Part>;

// The velocity of a plain note.
inline constexpr int MEZZO_PIANO = 80;
inline constexpr int MEZZO_FORTE = 90;
inline constexpr int FORTE = 100;

struct Section {
    std::string_view name;
    int bars = 0;
    int dynamic = MEZZO_FORTE;
    std::string_view chart; ///< Chord symbols, `|` between bars, which they share equally. Repeats like a part.
    Parts groove;           ///< The backing, which sections have in common.
    Parts parts;
};

struct Metre {
    int beats = 4;
    int pulsesPerBeat = 4;

    int pulsesPerBar() const { return beats * pulsesPerBeat; }
};

struct Piece {
    double tempo = 0; ///< Beats a minute.
    Metre metre;
    double swing = 0; ///< How late every second pulse comes, as a share of a pulse.
    std::string_view mode;
    double roomDecay = 1.3;
    std::vector<Player> players;
    std::vector<Section> sections;
};

} // namespace sound
