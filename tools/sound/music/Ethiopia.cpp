// Ethiopia: the five notes of minor tizita on C, in the galloping 6/8 of chik-chika. The krar's riff runs under a
// saxophone tune; a washint flute floats over the vibraphone; the shoulder dance drives everyone back to the tune.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Two bars of six pulses, repeated through the 4 bars of the riff section and the 16 of the
// shoulder dance. RIFF_BASS has the same length, so the two stay together.
constexpr auto RIFF = "C4! G4 C5 G4 Eb4 G4 | C4! G4 Ab4 G4 Eb4 D4";
// Numbers in place of pitches leave the notes to the chart, so this one bar serves under each
// chord of the tune.
constexpr auto PICKING = "1! 3 4 2 4 3";

// The chords stay within the five notes of the mode. G is a sus4, G C D, because the third of a
// plain G chord, B or Bb, is not among them.
constexpr auto TUNE_CHART = "Cm | Cm | Cm | Cm | Ab | Ab | Gsus4 | Gsus4 | Cm | Cm | Ab | Ab | Gsus4 | Gsus4 | Cm | Cm";
// Sixteen bars, four to a line. A dash at the start of a bar carries the note over the bar line.
// C5 in bar 15 fills its six pulses, and bar 16 has three entries of two pulses each, so the note
// lasts eight in all.
constexpr auto TUNE = "G4!  - C5 C5  -  D5  | /Eb5! - -  D5  Eb5 D5  | C5!  - G4 Ab4 - G4 | - - - .   . .  |"
                      "Ab4! - C5 C5  -  D5  | /Eb5! - -  D5  C5  Ab4 | G4!  - -  -   - -  | .              |"
                      "G4!  - C5 D5  -  Eb5 | /G5!  - -  -   Ab5 G5  | Eb5! - D5 Eb5 - C5 | - - - Ab4 - C5 |"
                      "D5!  - -  Eb5 D5 C5  | D5!   - G4 Ab4 -   G4  | C5!                | - . .";
// Speaks where the tune holds or rests. In bar 4 it enters on the fourth pulse, just as the tune
// stops, and in bars 7 and 15 halfway through a long note. Bars 9 to 12 stay empty, since the tune
// there runs on with a pickup of its own.
constexpr auto TUNE_ANSWER = ". | . | .                | .    .  .   Eb5! D5  C5 |"
                             ". | . | . . . G5! D5  G5 | Ab5! G5 Eb5 D5   C5  D5 |"
                             ". | . | .                | .                       |"
                             ". | . | . . . G5! Eb5 G5 | C6!  G5 Ab5 G5   Eb5 D5";
// One bar for each of TUNE_CHART, opening on the root of the chord. The last two bars are those of
// RIFF_BASS.
constexpr auto TUNE_BASS = "C2!  - C2  G2  - Eb2 | C2!  - C2  G1  - G1  | C2!  - C2  G2  - Eb2 | C2!  - D2 Eb2 - G2  |"
                           "Ab2! - Ab2 Eb2 - C2  | Ab1! - Ab1 C2  - Eb2 | G2!  - G2  D2  - C2  | G1!  - G1 Ab1 - G1  |"
                           "C2!  - C2  G2  - Eb2 | C2!  - D2  Eb2 - G2  | Ab2! - Ab2 Eb2 - C2  | Ab1! - C2 Eb2 - Ab2 |"
                           "G2!  - G2  D2  - C2  | G1!  - G1  D2  - G1  | C2!  - C2  G2  - Eb2 | C2!  - G1 Ab1 - G1";
constexpr auto RIFF_BASS = "C2! - C2 G2 - Eb2 | C2! - G1 Ab1 - G1";

// Long notes over slow chords: the first C6 lasts a bar and a half, nine pulses. Each line covers
// one chord of LONGING_CHART, four bars long.
constexpr auto LONGING = "/C6!  | - - -  Ab5 G5 Ab5 | /Eb5                | -   - - .  C5  Eb5 |"
                         "/G5!  | - - -  Ab5 G5 Eb5 | G5    - - Eb5 D5 C5 | - - .              |"
                         "/Ab5! | - - G5 Ab5 -  C6  | /Eb6! - - -   D6 C6 | Ab5 - - G5 Ab5 Eb5 |"
                         "/G5!  | - - -  Eb5 D5 C5  | D5                  | - - .";
constexpr auto LONGING_CHART = "Ab    | Ab    | Ab    | Ab    |"
                               "Cm    | Cm    | Cm    | Cm    |"
                               "Ab    | Ab    | Ab    | Ab    |"
                               "Gsus4 | Gsus4 | Gsus4 | Gsus4";
// Three even notes a bar, two pulses each, against the metre's two beats of three. The
// vibraphone's figure in that section is spaced the same way, which makes the music sway rather
// than gallop.
constexpr auto LONGING_BASS = "Ab1! - Eb2 | Ab2 - Eb2 | Ab1! - Eb2 | Ab2 G2  Eb2 |"
                              "C2!  - G2  | C3  - G2  | C2!  - G2  | Eb2 D2  C2  |"
                              "Ab1! - Eb2 | Ab2 - Eb2 | Ab1! - Eb2 | C2  Eb2 Ab2 |"
                              "G2!  - D2  | G1  - D2  | G2!  - D2  | G1  Ab1 G1";

// Eight bars, so it is played twice in the sixteen of the shoulder dance. The chart stays on Cm
// there, so the repeat meets the same harmony.
constexpr auto ESKISTA = "C5! . C5 Eb5! . C5 | G4!  - .   .   . .   | C5! . C5 Eb5! .  G5 | Eb5! - . . . . |"
                         "G5! . G5 Ab5! . G5 | Eb5! . Eb5 G5! . Eb5 | D5! . D5 Eb5! D5 G4 | C5!  - . . . .";

// Shared by the groove and the longing section, which goes without the groove and names its own
// percussion.
constexpr auto SISTRUM = "Xgx Xgx";
// One stroke on the first of six pulses, written out to fit this metre's bar.
constexpr auto CRASH_IN = "X.. ...";

// Six strokes a bar, in two groups of three for the two beats. The claps fall on the second beat,
// and the two-bar patterns keep alternate bars from sounding alike.
const Parts CHIK_CHIKA{
    {"kebero", "L.h l.g | L.h lgh", "L.h hLh | Lhh HHH"},
    {"kick", "X.. x.."},
    {"snare", "..g X.g | .gx X.g", "xgx XXX"},
    {"claps", "... X.. | ..x X.."},
    {"sistrum", SISTRUM},
};

} // namespace

// The tune is heard twice, and both times with the same chart, picking and bass, so a change to
// TUNE has to suit both sections. The second time the trumpet and the tenor join the alto, the
// tenor an octave below what is written, and the answers pass from the vibraphone to the washint.
Piece ethiopiaTheme() {
    // Two beats of three pulses give the six steps that a full bar has above. The sections have 4,
    // 16, 16, 16 and 16 bars. The longing section has no groove, so kick, snare and claps drop out
    // and come back with the dance.
    return {
        .tempo = 134,
        .metre = {.beats = 2, .pulsesPerBeat = 3},
        .mode = "C D Eb G Ab",
        .roomDecay = 1.5,
        .players = {{"alto", ALTO_SAX, {.level = 0, .pan = -0.1, .reverb = 0.3}},
                    {.name = "tenor",
                     .instrument = TENOR_SAX,
                     .seat = {.level = -4, .pan = -0.3, .reverb = 0.25},
                     .octave = -1},
                    {"trumpet", TRUMPET, {.level = -2.5, .pan = 0.25, .reverb = 0.3}},
                    {"washint", FLUTE, {.level = -0.5, .pan = -0.1, .reverb = 0.45}},
                    {"vibraphone", VIBRAPHONE, {.level = -4, .pan = 0.35, .reverb = 0.3}, "C4"},
                    {"krar", KRAR, {.level = -6, .pan = -0.5, .reverb = 0.18}, "C4"},
                    {"organ", ORGAN, {.level = -10, .pan = 0.5, .reverb = 0.25}},
                    {"bass", ELECTRIC_BASS, {.level = -3}},
                    {"kebero", DUNUN, {.level = -6, .pan = -0.1, .reverb = 0.12}},
                    {"kick", KICK, {.level = -10}},
                    {"snare", SNARE, {.level = -10, .pan = 0.1, .reverb = 0.15}},
                    {"claps", CLAPS, {.level = -12, .pan = -0.3, .reverb = 0.3}},
                    {"sistrum", TAMBOURINE, {.level = -16, .pan = 0.55, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -12, .pan = -0.3, .reverb = 0.15}}},
        .sections = {{.name = "riff",
                      .bars = 4,
                      .dynamic = MEZZO_FORTE,
                      .chart = "Cm",
                      .groove = CHIK_CHIKA,
                      .parts = {{"krar", RIFF}, {"bass", RIFF_BASS}, {"organ", "x | -"}}},
                     {.name = "tune",
                      .bars = 16,
                      .dynamic = MEZZO_FORTE,
                      .chart = TUNE_CHART,
                      .groove = CHIK_CHIKA,
                      .parts = {{"alto", TUNE}, {"vibraphone", TUNE_ANSWER}, {"krar", PICKING}, {"bass", TUNE_BASS}}},
                     {.name = "longing",
                      .bars = 16,
                      .dynamic = MEZZO_PIANO,
                      .chart = LONGING_CHART,
                      .parts = {{"washint", LONGING},
                                {"vibraphone", "1 3 2 | 4 3 2"},
                                {"organ", "x | - | - | -"},
                                {"bass", LONGING_BASS},
                                {"kebero", "L.g h.g | L.g hgh", "L.h L.h | Lgh HHH"},
                                {"sistrum", SISTRUM},
                                once("crash", CRASH_IN)}},
                     {.name = "shoulder dance",
                      .bars = 16,
                      .dynamic = FORTE,
                      .chart = "Cm",
                      .groove = CHIK_CHIKA,
                      .parts = {{"trumpet", ESKISTA},
                                {"tenor", ESKISTA},
                                {"vibraphone",
                                 ". | . . G5 Ab5! G5 Eb5 | . | . . C6 Ab5! G5 Eb5 | . | . | . | . . G4 C5! D5 Eb5"},
                                {"krar", RIFF},
                                {"bass", RIFF_BASS}}},
                     {.name = "tune with horns",
                      .bars = 16,
                      .dynamic = FORTE,
                      .chart = TUNE_CHART,
                      .groove = CHIK_CHIKA,
                      .parts = {{"trumpet", TUNE},
                                {"alto", TUNE},
                                {"tenor", TUNE},
                                {"washint", TUNE_ANSWER},
                                {"organ", ". . x . . x"},
                                {"krar", PICKING},
                                {"bass", TUNE_BASS},
                                once("crash", CRASH_IN)}}},
    };
}

} // namespace sound
