// The maker's jingle: a drum stroke, a thumb piano climbing out of it, and a bright chord to rest on.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// The first bar passes through four chords, one to a beat: C5 arrives with C on step nine, A5 and
// D6 with D on step thirteen. The second bar has eight marks, so its B5 holds for three beats.
constexpr auto CLIMB = "G4! . D5 G5 . D5 E5 . C5! . E5 G5 A5 . D6 . | B5! - - - - - G5? D6";
// Waits out the two beats of G, then enters with the C chord and rises to B4 over the final G.
constexpr auto HORN_CALL = ". . . . E4 - F#4 A4 | B4 - - - - - . .";

} // namespace

// Two bars, or 8 beats, last about 3.8 seconds at 126 beats a minute.
Piece makersTheme() {
    // Horns, choir, kora and bass change together on beats three and four, following the chart's C
    // and D.
    return {
        .tempo = 126,
        .mode = "G A B C D E F#",
        .roomDecay = 2,
        .players = {{"kalimba", KALIMBA, {.level = 0, .pan = -0.2, .reverb = 0.35}},
                    {"kora", KORA, {.level = -4, .pan = 0.4, .reverb = 0.35}},
                    {"horns", FRENCH_HORNS, {.level = -2, .pan = 0.1, .reverb = 0.4}},
                    {"choir", CHOIR, {.level = -5, .reverb = 0.5}},
                    {"bass", DOUBLE_BASS, {.level = -4}},
                    {"dunun", DUNUN, {.level = -3, .reverb = 0.25}}},
        .sections = {{.name = "jingle",
                      .bars = 2,
                      .chart = "G G C D | G",
                      .parts = {{"kalimba", CLIMB},
                                {"horns", HORN_CALL},
                                {"kora", "x . . . x . x . | 1! 2 3 4 5 6 7! - - - - - . . . ."},
                                {"choir", ". . . . x - x - | x!"},
                                {"bass", "G2 - - - C2 - D2 - | G1!"},
                                {"dunun", "L... ..g. h... hghh | L... .... .... ...."}}}},
    };
}

} // namespace sound
