// The title music, in D minor: a flute calls over kora and drums and a marimba answers; horns and choir rise into an
// anthem; the drummers take over; and the whole band brings the call home.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Seven bars hold one chord and the seventh splits in two: with sixteen pulses to the bar, Gm
// covers pulses 0 to 7 and C covers 8 to 15. Two sections share this chart, so a changed chord
// must suit the call, the answer, the bass and the counter-line.
constexpr auto CALL_CHART = "Dm | Bb | F | C | Dm | Bb | Gm C | Dm";
// Bars 2 and 4 fall silent from pulse 10, which leaves the marimba its room; bar 6 runs on without
// a rest. The last bar has eight words, so each lasts two pulses and the D5 holds for ten.
constexpr auto CALL = "A4! - - D5 - - E5 - F5!  - - -  E5 - D5 - | F5 - - D5 - - -  - -    - . . .  . .  . |"
                      "A4! - - C5 - - F5 - /A5! - - -  G5 - F5 - | G5 - - E5 - - -  - -    - . . .  . .  . |"
                      "A4! - - D5 - - E5 - F5!  - - -  E5 - D5 - | F5 - - G5 - - A5 - Bb5! - - - A5 - F5 - |"
                      "G5! - - F5 - - D5 - E5   - - C5 -  - E5 - | D5 - - - - . . .";
// A lone dot rests for a whole bar. The answers enter at pulse 8 of bars 2 and 4, under the last
// two pulses of the held call note, and at pulse 6 of bar 8. Moving the rests in the call means
// moving these entries too.
constexpr auto ANSWER = ". | . . . . . . . . Bb4! . D5 F5 . D5 F5 Bb5 | . | . . . . . . .  .  C5! . E5 G5 . E5 D5 C5 |"
                        ". | .                                        | . | . . . . . . A5 G5 F5! . D5 F5 . E5 D5 C5";
// Eight words to the bar, two pulses each. The trombone's octave of -1 applies, so the opening D4
// sounds as D3. In bar 7 the G4 arrives with the C chord at pulse 8.
constexpr auto COUNTER_LINE = "D4 - F4 - A4 - - - | Bb4 - - - F4 - G4 - | A4  - - - C5 - A4 - | G4 - - - E4 - C4 - |"
                              "D4 - F4 - A4 - - - | Bb4 - - - D5 - -  - | Bb4 - - - G4 - -  - | A4 - - - F4 - D4 -";
// Each bar begins on the root of its chord, and the last note of bars 1 to 7 lies a step from the
// next root, as C2 before Bb1. In bar 7 the root moves to C at pulse 8 with the chart. F1 is only
// a semitone above the bass's lowest note, so the line cannot go down an octave.
constexpr auto CALL_BASS = "D2! - - D2 - - A2 - D2  - - -  . . C2 - | Bb1! - - Bb1 - - F2 - Bb1 - - - .  . G1 - |"
                           "F1! - - F2 - - C2 - F2  - - -  . . D2 - | C2!  - - C2  - - G2 - C2  - - - E2 - C2 - |"
                           "D2! - - D2 - - A2 - D2  - - -  . . C2 - | Bb1! - - Bb1 - - F2 - Bb1 - - - .  . A1 - |"
                           "G1! - - G2 - - D2 - C2! - - G2 - - C2 - | D2!  - - D2  - - A1 - D2  - - - .  . C2 -";

// Horns and trombone both play this. Its F5 is the very top of the horns' range, and the trombone,
// which stops at C5, can play it only because its octave of -1 turns F5 into F4. The D5 of bar 7
// is one word for sixteen pulses, and four holds of two pulses carry it over the bar line to 24.
constexpr auto ANTHEM = "F4   - - -  - - D4 F4 Bb4! - - - A4 - Bb4 - | C5! - - G4 - - -  - -  - . .  G4 - Bb4 - |"
                        "A4   - - C5 - - F5 -  -    - - - E5 - C5  - | D5! - - A4 - - -  - -  - . .  F4 - A4  - |"
                        "Bb4! - - D5 - - F5 -  -    - - - E5 - D5  - | E5! - - C5 - - G4 - C5 - - D5 -  - E5  - |"
                        "D5!                                         | - - - - . . . .";
// Follows the anthem's own chart, not the call's. The last four pulses are silent, which clears
// the way for the drums section.
constexpr auto ANTHEM_BASS = "Bb1! - - Bb1 - - F2 - Bb1 - - Bb1 - - D2 - | C2! - - C2 - - G2 - C2 - - C2 - - E2 - |"
                             "F2!  - - F2  - - C2 - F2  - - F2  - - E2 - | D2! - - D2 - - A2 - D2 - - D2 - - C2 - |"
                             "Bb1! - - Bb1 - - F2 - Bb1 - - Bb1 - - D2 - | C2! - - C2 - - G2 - C2 - - C2 - - G1 - |"
                             "D2!  - - D2  - - A2 - D2  - - D2  - - A1 - | D2! - - D2 - - A1 - D2 - - -  . . .  .";

// The dunun and djembe phrases last two bars, so a section with this groove needs an even number
// of bars. Their third string is a one-bar ending that replaces the section's last bar: in eight
// bars the phrase starts four times and its fourth pass is cut after one bar. The kora's numbers
// count chord notes up from F3, so on Dm 1 is F3, 3 is D4 and 6 is D5, and the pattern follows the
// chart by itself.
const Parts GROOVE{
    {"kora", "1! 4 5 3! 5 6 4! 5 1! 4 5 3! 5 6 5 4"},
    {"dunun", "L..l ..h. L... h.g. | L..l ..h. L..g h.hg", "L..l ..h. L.hg hhHH"},
    {"djembe", "l.gS g.oo l.gS g.S. | l.gS g.oo .gSg oo.S", "l.gS g.oo SSoo SSll"},
    {"shaker", "Xgxg Xgxg Xgxg Xgxx"},
};
// Strokes fall on pulses 0, 3, 6, 10 and 12, the first three on the high bell and the last two on
// the low one.
constexpr auto BELL_LINE = "x..x ..x. ..l. l...";
// Accented claps on pulses 4 and 12, the second and fourth quarters of the bar.
constexpr auto BACKBEAT = ".... X... .... X...";

} // namespace

// The sections run for 2, 8, 8, 4 and 8 bars. The mode has neither B natural nor C sharp, so a
// pitched part that uses one throws. Parts sound on top of the groove and do not replace it, so
// the drums section leaves the groove out to give dunun and djembe new patterns. The choir's
// ending in the homecoming strikes twice in bar 7, because a single x would hold Gm over the C
// chord.
Piece titleTheme() {
    return {
        .tempo = 108,
        .swing = 0.06,
        .mode = "D E F G A Bb C",
        .roomDecay = 1.9,
        .players = {{"flute", FLUTE, {.level = 0, .pan = -0.1, .reverb = 0.35}},
                    {"trumpet", TRUMPET, {.level = 0, .pan = 0.15, .reverb = 0.35}},
                    {"horns", FRENCH_HORNS, {.level = -1.5, .pan = -0.25, .reverb = 0.4}},
                    {.name = "trombone",
                     .instrument = TROMBONE,
                     .seat = {.level = -5, .pan = 0.3, .reverb = 0.3},
                     .octave = -1},
                    {"marimba", MARIMBA, {.level = -2, .pan = 0.4, .reverb = 0.25}},
                    {"kora", KORA, {.level = -5.5, .pan = -0.45, .reverb = 0.25}, "F3"},
                    {"choir", CHOIR, {.level = -7, .pan = 0.1, .reverb = 0.5}, "A3"},
                    {"bass", ELECTRIC_BASS, {.level = -4}},
                    {"dunun", DUNUN, {.level = -4, .reverb = 0.2}},
                    {"djembe", CONGAS, {.level = -7, .pan = 0.3, .reverb = 0.15}},
                    {"bell", BELL, {.level = -15, .pan = -0.5, .reverb = 0.15}},
                    {"claps", CLAPS, {.level = -11, .pan = -0.15, .reverb = 0.35}},
                    {"shaker", SHAKER, {.level = -16, .pan = 0.55, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -11, .pan = -0.3, .reverb = 0.2}}},
        .sections = {{.name = "dawn",
                      .bars = 2,
                      .dynamic = MEZZO_FORTE,
                      .chart = "Dm",
                      .groove = GROOVE,
                      .parts = {{"bass", "D2! | - - - - A1 - C2 -"}, {"choir", "x | -"}}},
                     {.name = "call",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = CALL_CHART,
                      .groove = GROOVE,
                      .parts = {{"flute", CALL}, {"marimba", ANSWER}, {"bass", CALL_BASS}}},
                     {.name = "anthem",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = "Bb | C | F | Dm | Bb | C | Dm | Dm",
                      .groove = GROOVE,
                      .parts = {{"horns", ANTHEM},
                                {"trombone", ANTHEM},
                                {"flute",
                                 ". | . | . | . | . | . | . . . . A5 - G5 A5 D6! - - C6 - - A5 - | G5 F5 D5 - - - . ."},
                                {"choir", "x"},
                                {"bass", ANTHEM_BASS},
                                {"bell", BELL_LINE},
                                once("crash", DOWNBEAT)}},
                     {.name = "drums",
                      .bars = 4,
                      .dynamic = FORTE,
                      .chart = "Dm | Dm | Dm | C",
                      .parts = {{"dunun", "L..L ..L. L... .... | L..L ..L. L... ....", "L.hh L.hh LghH LHHH"},
                                {"djembe", ".... .... .goo S.SS | .... .... SSoo SlSl", "SgSg ooSg SSoo SSSS"},
                                {"marimba", "1! . . 3 . . 2 . 4! . . . . . . .", "1 2 3 4 2 3 4 5 3 4 5 6 4! 5 6 7"},
                                {"bass", "D2! - . D2 - . C2 - D2! - - - . . . .", "C2! C2 C2 C2 E2 E2 G2 G2"},
                                {"claps", BACKBEAT},
                                {"bell", BELL_LINE}}},
                     {.name = "homecoming",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = CALL_CHART,
                      .groove = GROOVE,
                      .parts = {{"trumpet", CALL},
                                {"trombone", COUNTER_LINE},
                                {"marimba", ANSWER},
                                {"choir", "x", "x - - - x - - - | x"},
                                {"bass", CALL_BASS},
                                {"bell", BELL_LINE},
                                {"claps", BACKBEAT},
                                once("crash", DOWNBEAT)}}},
    };
}

} // namespace sound
