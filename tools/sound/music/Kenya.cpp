// Kenya: benga in A. A flute sings each line and the lead guitar snaps back at it; then the kick doubles, the bass
// leaps, and the guitars run away with the climax.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// VERSE_BAND carries a bass written for these eight chords, so a section that uses that band needs
// this chart.
constexpr auto VERSE_CHART = "A | D | A | E | A | D | E | A";
// Eight marks to a bar make each an eighth, while the guitar and bass lines below count
// sixteenths. The number of marks sets their length, so the F#5 of bar two, two marks long, spans
// four of the guitar's.
constexpr auto VERSE =
    "E5! - E5 F#5 E5 C#5 -   E5 | F#5! - D5 - -   -  . . | C#5! - C#5 E5 C#5 A4 - C#5 | B4! - - - . . . . |"
    "E5! - E5 F#5 A5 -   F#5 E5 | F#5! - A5 - F#5 D5 - . | E5!  - G#5 E5 D5  B4 - C#5 | A4! - - - . . . .";
// Shares the flute's rhythm mark for mark. Thirds give way where the chord asks for it: A5 in bar
// five has E5 beneath it, a fourth, because the chord is A.
constexpr auto VERSE_BELOW =
    "C#5 - C#5 D5 C#5 A4 -  C#5 | D5 - A4  - -  -  . . | A4 - A4 C#5 A4 E4  - A4 | G#4 - - - . . . . |"
    "C#5 - C#5 D5 E5  -  D5 C#5 | D5 - F#5 - D5 A4 - . | B4 - E5 B4  B4 G#4 - E4 | E4  - - - . . . .";
// Enters halfway through bar two and on step seven of bars four and eight, overlapping the end of
// the flute's long note. Bar six stays silent, since the flute is busy almost to the bar line.
constexpr auto GUITAR_ANSWER =
    ". | . . . . . . . . A5! A5 F#5 . A5 F#5 E5 D5 | . | . . . . . . B4 E5  G#5! G#5 E5  .  B5  G#5 F#5 E5  |"
    ". | .                                         | . | . . . . . . E5 F#5 A5!  A5  F#5 E5 C#5 E5  B4  C#5";
// Opens each bar on the chord's root. The last bar thins out and then climbs E2 F#2 G#2, which
// leads back to A1 when the second verse follows.
constexpr auto VERSE_BASS =
    "A1! - . A2 . . E2 . A1 . C#2 . E2 E2  C#2 . | D2! - . D3 . . A2 . D2 . F#2 . A2 A2  F#2 . |"
    "A2! - . A2 . . E2 . A1 . C#2 . E2 E2  F#2 . | E2! - . E2 . . B1 . E2 . G#2 . B2 G#2 E2  . |"
    "A1! - . A2 . . E2 . A1 . C#2 . E2 E2  C#2 . | D2! - . D3 . . A2 . D2 . F#2 . A2 A2  F#2 . |"
    "E2! - . E2 . . B2 . E2 . G#2 . B2 G#2 E2  . | A2! - . A2 . . E2 . A1 . .   . E2 F#2 G#2 .";

// Half the length of its sections, so it goes round twice, and CLIMAX, CLIMAX_BASS and SHOUT go
// round with it.
constexpr auto CLIMAX_CHART = "D | A | E | A";
// The last six steps of bar four run upwards to G#5, a half step below the A5 that starts the line
// again. That run suits the first round; CLIMAX_CLOSE replaces it in the second.
constexpr auto CLIMAX =
    "A5! A5 . F#5 A5  . B5 A5  F#5! . D5  F#5 . A5 F#5 . | E5!  E5 . C#5 E5  . A5 E5 C#5! . A4 C#5 .  E5  C#5 .   |"
    "B4! B4 . E5  G#5 . B5 G#5 E5!  . G#5 E5  . D5 B4  . | C#5! E5 . C#5 A4! - -  .  .    . A4 C#5 E5 F#5 E5  G#5";
// Bar eight of the climax: it drops through the A chord to a held A4 and rests, where bar four
// would have pushed on into another round.
constexpr auto CLIMAX_CLOSE = "A5! . . E5 . . C#5 . A4! - - - . . . .";
// Leaps an octave from the root at the start of the first three bars, D2 to D3, A1 to A2 and E2 to
// E3. It has no closing bar, so the walk up from A1 in bar four also leads out of the section.
constexpr auto CLIMAX_BASS =
    "D2! . D3 D3 . A2 F#2 . D2 . D3 . A2 . F#2 E2 | A1! . A2 A2 . E2 C#2 . A1 . A2 . E2  . C#2 D2 |"
    "E2! . E3 E3 . B2 G#2 . E2 . E3 . B2 . G#2 E2 | A2! . A2 A2 . E2 C#2 . A1 . B1 . C#2 . E2  .";
// Its player is set to octave -1, so the written F#5 sounds as F#4, beneath the guitar's line.
constexpr auto SHOUT = "F#5! - - - A5 - F#5 - | E5! - - - . . C#5 E5 | G#5! - - E5 - - B4 - | C#5 - A4 - - - . .";

// Bars one and three differ by one note, F#5 against E5 on step four, which fits them to F#m and
// A. Bars two and four have eight marks, so theirs are twice as long.
constexpr auto LULL = "C#5! - - F#5 - - A5 - G#5 - F#5 - E5 - C#5 - | D5! - F#5 - - - . . |"
                      "C#5! - - E5  - - A5 - G#5 - F#5 - E5 - C#5 - | B4! - E5  - - - . .";
// The first three bars leave a breath after the long root; the fourth fills it with moving notes
// on the way back to the climax.
constexpr auto LULL_BASS =
    "F#2! - - - . C#2 F#2 . | D2! - - - . A1 D2 . | A1! - - - . E2 A2 . | E2! - - - B1 E2 G#2 E2";

// Numbers instead of note names let this one bar serve the verse and the lull, whose chords
// differ.
constexpr auto NYATITI_PICKING = "1 . 3 2 . 4 3 . 1 2 . 3 4 . 3 2";
// Also used outside the bands, by the second verse and the lull, so a change here is heard in four
// of the five sections.
constexpr auto ANKLE_BELLS = "X.gx X.gx X.gx X.gx";

// Fixed to VERSE_CHART by its bass. The snare's second string is the fill in bar eight.
const Parts VERSE_BAND{
    {"rhythm guitar", NYATITI_PICKING}, {"bass", VERSE_BASS},
    {"kick", "X... .... X... ..x."},    {"snare", "...c ..C. ...c ..C.", "...c ..C. x.xx .xXX"},
    {"hi-hat", "xgXg xgXg xgXg xgXg"},  {"congas", "l..s ..o. l..s .oo."},
};

// Fixed to CLIMAX_CHART by its bass. The kick strikes on all four beats, where the verse has beats
// one and three and a pickup.
const Parts CLIMAX_BAND{
    {"rhythm guitar", "4 3 . 2 3 . 1 . 4 3 . 2 3 . 1 2"},
    {"bass", CLIMAX_BASS},
    {"kick", "X... X... X... X..."},
    {"snare", "x.gX .gX. x.gX .gXg", "x.gX .gX. rrxx XxXX"},
    {"hi-hat", "xgo. xgo. xgo. xgo."},
    {"ankle bells", ANKLE_BELLS},
    once("crash", DOWNBEAT),
};

} // namespace

// Five sections of 8 bars make 40 bars, or 160 beats: about 70 seconds at 138 beats a minute.
Piece kenyaTheme() {
    // The saxophone is spelled out field by field because it sets the octave and skips the
    // register note that the rhythm guitar and voices give in fourth place. The lull names no
    // groove and so loses kick, hi-hat and crash; its snare closes with two bars, seven and eight,
    // which build the roll back into the climax.
    return {
        .tempo = 138,
        .swing = 0.04,
        .mode = "A B C# D E F# G#",
        .players = {{"flute", FLUTE, {.level = -0.5, .pan = -0.15, .reverb = 0.3}},
                    {"second flute", PAN_FLUTE, {.level = -5, .pan = 0.2, .reverb = 0.3}},
                    {"lead guitar", CLEAN_GUITAR, {.level = 0, .pan = 0.25, .reverb = 0.3}},
                    {"rhythm guitar", JAZZ_GUITAR, {.level = -6.5, .pan = -0.55, .reverb = 0.15}, "A3"},
                    {.name = "saxophone",
                     .instrument = TENOR_SAX,
                     .seat = {.level = -3, .pan = -0.25, .reverb = 0.25},
                     .octave = -1},
                    {"kalimba", KALIMBA, {.level = -1, .pan = 0.2, .reverb = 0.3}},
                    {"voices", CHOIR, {.level = -9, .reverb = 0.4}, "A3"},
                    {"bass", PICKED_BASS, {.level = -3}},
                    {"kick", KICK, {.level = -6.5}},
                    {"snare", SNARE, {.level = -8, .reverb = 0.15}},
                    {"hi-hat", HI_HAT, {.level = -15, .pan = 0.35, .reverb = 0.05}},
                    {"congas", CONGAS, {.level = -10, .pan = 0.45, .reverb = 0.12}},
                    {"ankle bells", TAMBOURINE, {.level = -17, .pan = -0.45, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -12, .pan = -0.3, .reverb = 0.15}}},
        .sections = {{.name = "verse",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = VERSE_CHART,
                      .groove = VERSE_BAND,
                      .parts = {{"flute", VERSE}, {"lead guitar", GUITAR_ANSWER}}},
                     {.name = "verse in thirds",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = VERSE_CHART,
                      .groove = VERSE_BAND,
                      .parts = {{"flute", VERSE},
                                {"second flute", VERSE_BELOW},
                                {"lead guitar", GUITAR_ANSWER},
                                {"ankle bells", ANKLE_BELLS}}},
                     {.name = "climax",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = CLIMAX_CHART,
                      .groove = CLIMAX_BAND,
                      .parts = {{"lead guitar", CLIMAX, CLIMAX_CLOSE}}},
                     {.name = "lull",
                      .bars = 8,
                      .dynamic = MEZZO_PIANO,
                      .chart = "F#m | D | A | E",
                      .parts = {{"kalimba", LULL},
                                {"rhythm guitar", NYATITI_PICKING},
                                {"voices", "x"},
                                {"bass", LULL_BASS},
                                {"congas", "L.gs .goo L.gs .Sol"},
                                {"snare", ".... C... .... C...", "x.gx .gx. x.gx .xxg | xgxx gxxg rrrr XXXX"},
                                {"ankle bells", ANKLE_BELLS}}},
                     {.name = "climax with a shout",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = CLIMAX_CHART,
                      .groove = CLIMAX_BAND,
                      .parts = {{"lead guitar", CLIMAX, CLIMAX_CLOSE}, {"saxophone", SHOUT}}}},
    };
}

} // namespace sound
