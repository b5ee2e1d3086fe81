// The band: each instrument's place in the sound font, and what a player can do with it. Where the font lacks an
// instrument, its nearest relative stands in.
#pragma once

#include "tools/sound/audio/Sampler.h"

#include <string_view>
#include <vector>

namespace sound {

/// One way of striking a drum, and the letter that a score writes for it.
struct Stroke {
    char letter;
    int key;
    double force = 1;
    bool rolled = false;
};

struct Instrument {
    Preset preset;
    std::string_view lowest;
    std::string_view highest;
    double sustain = 0.92; ///< The share of its written length for which a note sounds; above 1 it is left to ring.
    double lag = 0; ///< How long a note takes to speak. The player comes in that much early, to be heard on the beat.
    std::vector<Stroke> strokes;

    bool isDrum() const { return !strokes.empty(); }
    /// Throws for a letter that the drum does not know.
    const Stroke& stroke(char letter) const;
};

// Struck and plucked
inline const Instrument MARIMBA{{12}, "C2", "C7", 2};
inline const Instrument KALIMBA{{108}, "G3", "E6", 2.5};
inline const Instrument VIBRAPHONE{{11}, "F3", "F6", 1.2};
inline const Instrument GLOCKENSPIEL{{9}, "G5", "C8", 3};
inline const Instrument GONG{{14}, "C3", "F5", 1};
inline const Instrument KORA{{46}, "F2", "A5", 3};
inline const Instrument NYLON_GUITAR{{24}, "E2", "G5", 1.8};
inline const Instrument OUD{{24}, "C2", "G5", 1};
inline const Instrument QANUN{{15}, "G2", "D6", 1.3};
inline const Instrument KRAR{{107}, "G3", "C6", 1.2};
inline const Instrument JAZZ_GUITAR{{26}, "E2", "C6", 1};
inline const Instrument CLEAN_GUITAR{{27}, "E2", "D6", 0.9};
inline const Instrument MUTED_GUITAR{{28}, "E2", "E5", 0.9};
inline const Instrument ELECTRIC_BASS{{33}, "E1", "G3", 0.9};
inline const Instrument PICKED_BASS{{34}, "E1", "G3", 0.85};
inline const Instrument DOUBLE_BASS{{32}, "E1", "G3", 0.95};

// Blown, bowed and sung
inline const Instrument FLUTE{{73}, "C4", "C7", 0.97, 0.02};
inline const Instrument PAN_FLUTE{{75}, "C4", "G6", 0.95, 0.015};
inline const Instrument PENNY_WHISTLE{{74}, "C5", "C7"};
inline const Instrument NEY{{77}, "C4", "D6", 0.97, 0.015};
inline const Instrument TRUMPET{{56}, "F#3", "C6"};
inline const Instrument TROMBONE{{57}, "E2", "C5", 0.92, 0.015};
inline const Instrument FRENCH_HORNS{{60}, "C2", "F5", 0.97, 0.015};
inline const Instrument BRASS{{61}, "E2", "C6", 0.85};
inline const Instrument ALTO_SAX{{65}, "Db3", "A5"};
inline const Instrument TENOR_SAX{{66}, "Ab2", "E5"};
inline const Instrument BARITONE_SAX{{67}, "C2", "A4"};
inline const Instrument ORGAN{{17}, "C2", "C7", 0.85};
inline const Instrument ACCORDION{{21}, "F3", "A6", 0.8, 0.025};
inline const Instrument STRINGS{{48}, "C2", "C7", 1, 0.025};
inline const Instrument CHOIR{{52}, "E2", "A5", 1, 0.05};

// Drums
inline constexpr Preset KIT{.program = 0, .bank = 128};

inline const Instrument KICK{.preset = KIT, .strokes = {{'x', 36}}};
/// Struck, ghosted, on the rim, and rolled.
inline const Instrument SNARE{.preset = KIT, .strokes = {{'x', 38}, {'g', 38, 0.5}, {'c', 37}, {'r', 38, 0.65, true}}};
/// Closed, ghosted and open.
inline const Instrument HI_HAT{.preset = KIT, .strokes = {{'x', 42}, {'g', 42, 0.7}, {'o', 46, 0.85}}};
inline const Instrument CRASH{.preset = KIT, .strokes = {{'x', 49}}};
/// High, middle and low.
inline const Instrument TOMS{.preset = KIT, .strokes = {{'h', 48}, {'m', 45}, {'l', 41}}};
/// Slapped, ghosted, open, and open on the low drum.
inline const Instrument CONGAS{.preset = KIT, .strokes = {{'s', 62}, {'g', 62, 0.6}, {'o', 63}, {'l', 64}}};
/// Doum in the middle, tek on the rim, the weaker hand's ka, and a roll.
inline const Instrument DARBUKA{.preset = KIT,
                                .strokes = {{'d', 64}, {'t', 60}, {'k', 60, 0.68}, {'r', 60, 0.72, true}}};
/// The big double-headed drum: low, high, ghosted, and a boom too deep to keep time with.
inline const Instrument DUNUN{.preset = {116}, .strokes = {{'l', 57}, {'h', 72, 0.9}, {'g', 72, 0.6}, {'b', 50}}};
/// The iron double bell: high and low.
inline const Instrument BELL{.preset = KIT, .strokes = {{'x', 67}, {'l', 68}}};
inline const Instrument CLAVES{.preset = KIT, .strokes = {{'x', 75}}};
inline const Instrument SHAKER{.preset = KIT, .lag = 0.025, .strokes = {{'x', 82}, {'g', 82, 0.7}}};
inline const Instrument GOURD_RATTLE{.preset = KIT, .strokes = {{'x', 69}, {'g', 69, 0.7}}};
inline const Instrument TAMBOURINE{.preset = KIT, .strokes = {{'x', 54}, {'g', 54, 0.65}}};
inline const Instrument CLAPS{.preset = KIT, .strokes = {{'x', 39}}};

} // namespace sound
