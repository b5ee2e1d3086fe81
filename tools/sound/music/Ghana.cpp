// Ghana: highlife in C, over the seven-stroke bell in 12/8. Two guitars sing the verse in thirds, the dance band's
// horns take it up and go on to the chorus, and the master drummer trades calls with the band.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// The two verse sections share this chart, which lets the same lines pass from guitars to horns,
// and from gyil to guitar, without a note altered.
constexpr auto VERSE_CHART = "C | F | Dm | G | C | F | G7 | C";
// Twelve marks fill a bar, one to a pulse, but the last bar has six, so a mark there is worth two:
// C5 with its two dashes lasts 3 x 2 = 6 pulses, half the bar.
constexpr auto VERSE = "E5! - G5 - E5 D5 - C5 - D5 - E5 | F5! - - A4  - C5 -  - -  .  . .  |"
                       "D5! - F5 - D5 C5 - A4 - C5 - D5 | D5! - - B4  - G4 -  - -  .  . .  |"
                       "E5! - G5 - E5 D5 - C5 - D5 - E5 | F5  - - A5! - -  A5 - G5 F5 - E5 |"
                       "D5! - G5 - F5 D5 - B4 - D5 - B4 | C5! - - . . .";
// Follows VERSE mark for mark, so the two voices start and stop together; a new rhythm there has
// to be copied here. The gap is often a third but bends to the chord: under the C5 of bar one it
// is G4, a fourth, since A4 is not in a C chord.
constexpr auto VERSE_BELOW = "C5 - E5 - C5 B4 - G4 - B4 - C5 | C5 - - F4 - A4 -  - -  .  . .  |"
                             "A4 - D5 - A4 A4 - F4 - A4 - A4 | B4 - - G4 - D4 -  - -  .  . .  |"
                             "C5 - E5 - C5 B4 - G4 - B4 - C5 | C5 - - F5 - -  F5 - E5 D5 - C5 |"
                             "B4 - D5 - D5 B4 - G4 - B4 - G4 | E4 - - . . .";
// Enters on pulse eight of bars two and four, under the tail of the tune's long note, and fills
// the rests after it. Bar six is silent because VERSE runs through to its last pulse there.
constexpr auto VERSE_ANSWER = ". | . . . . . . . C5 F5 A5! G5 F5 | . | . . . .   .  .  .   B4 D5 G5! F5 D5 |"
                              ". | .                             | . | . . . G5! E5 G5 A5! G5 E5 D5  C5 D5";
// Each bar has the same rhythm, on pulses 1, 4, 6, 7, 10 and 12, and opens on the root of its
// chord. A chord changed in VERSE_CHART needs its bar changed here. The closing B1 leads up to the
// C2 that opens the horn verse.
constexpr auto VERSE_BASS = "C2! - . E2 - G2 C3 - . G2 - E2 | F2! - . A2 - C3 F2 - . C2 - E2 |"
                            "D2! - . F2 - A2 D2 - . A2 - F2 | G2! - . D2 - B1 G1 - . A1 - B1 |"
                            "C2! - . E2 - G2 C3 - . G2 - E2 | F2! - . A2 - C3 F2 - . A2 - F2 |"
                            "G2! - . D2 - F2 G1 - . B1 - D2 | C2! - . G2 - E2 C2 - . G1 - B1";

// Bars two and four end in rests, and the gyil runs up into them. Bars five to seven leave no such
// gap, so the gyil's closing pattern is four bars of silence. The last bar repeats G5 on pulses 7
// and 9 and stops, as do CHORUS_BELOW and CHORUS_BASS on their own notes; alter that ending in all
// three or it falls apart.
constexpr auto CHORUS = "/A5! - -  - -  G5 E5  - -  C5 - E5 | G5! - -  E5 -  - -   - -   .  . .  |"
                        "/F5! - -  - -  E5 C5  - -  A4 - C5 | E5! - -  C5 -  - -   - -   .  . .  |"
                        "D5!  - F5 - A5 -  A5! - G5 F5 - D5 | C5! - E5 -  A5 - A5! - G5  E5 - C5 |"
                        "A4   - C5 - F5 -  A5! - -  G5 - F5 | G5! - -  -  -  - G5! . G5! .  . .";
// Keeps the rhythm of CHORUS and picks its notes from the chord: E5 under the opening A5 is a
// fourth, then come thirds, with E5 under G5, C5 under E5 and A4 under C5.
constexpr auto CHORUS_BELOW = "E5 - -  - -  E5 C5 - -  A4 - C5 | E5 - -  B4 -  - -  - -  .  . .  |"
                              "C5 - -  - -  C5 A4 - -  F4 - A4 | C5 - -  G4 -  - -  - -  .  . .  |"
                              "A4 - D5 - F5 -  F5 - E5 D5 - A4 | A4 - C5 -  E5 - E5 - E5 C5 - A4 |"
                              "F4 - A4 - C5 -  F5 - -  E5 - C5 | D5 - -  -  -  - B4 . B4 .  . .";
// Holds to the verse bass's rhythm for seven bars, then breaks it in the eighth to hit G1 with the
// horns and rest for three pulses.
constexpr auto CHORUS_BASS = "A1! - . C2 - E2 A2 - . E2 - D2 | E2! - . G2 - B2 E2  - .   B1 - E2 |"
                             "F2! - . A2 - C3 F2 - . C2 - D2 | C2! - . E2 - G2 C2  - .   G2 - E2 |"
                             "D2! - . F2 - A2 D2 - . C2 - B1 | A1! - . C2 - E2 A2  - .   G2 - E2 |"
                             "F2! - . C2 - F2 A2 - . F2 - A2 | G2! - . D2 - B1 G1! . G1! .  . .";

// Seven strokes on pulses 1, 3, 5, 6, 8, 10 and 12. The steps between them are 2 2 1 2 2 2 1,
// which add up to the bar's 12.
constexpr auto GANKOGUI = "L.x .xx .x. x.x";
// The x strokes double the bell's seven, the g strokes fall between them on 4, 7, 9 and 11, and
// pulse 2 stays empty. If the bell pattern moves, this has to move with it.
constexpr auto AXATSE = "X.x gxx gxg xgx";
// Strikes on pulses 1, 3, 5 and 6, the bell's first four strokes, and leaves the other 18 pulses
// of its two bars open for the answer. The bass and the master drum write out the same four
// pulses, so the call lands as one.
constexpr auto BAND_CALL = "x! . x . x x! . . . . . . | .";
// DOWNBEAT in Pieces.h has sixteen marks for 4/4; this is the same single stroke in a bar of
// twelve.
constexpr auto CRASH_IN = "X.. ... ... ...";

// Serves four sections with three different charts, so the guitar has numbers instead of note
// names. In the two-bar opening the congas play their first bar and then their closing one; the
// second bar of their pattern is first heard in the verse.
const Parts GROOVE{
    {"bell", GANKOGUI},
    {"rattle", AXATSE},
    {"kick", "X.. x.. X.. x.."},
    {"rim", "... C.. ..c C..", "... C.. x.x xxX"},
    {"congas", ".oo .gs .oo l.s | .oo .gs l.l .So", "S.o oS. ooS lll"},
    {"palm-wine guitar", "1 3 4 2 3 5 1 4 3 2 4 3"},
};

} // namespace

// 2 + 8 + 8 + 8 + 8 = 34 bars. At 124 beats a minute a bar lasts about 1.9 seconds and the whole
// piece about 66.
Piece ghanaTheme() {
    // The metre has to agree with the strings: 4 beats of 3 pulses make the 12 marks of a bar. The
    // drum calls name no groove, which drops the rim and the palm-wine guitar, so they list their
    // own kick, bell, rattle and congas. Their bass goes C, rest, F, rest; a second round would
    // put F under the G of bar seven, and the two-bar close puts G there instead.
    return {
        .tempo = 124,
        .metre = {.beats = 4, .pulsesPerBeat = 3},
        .mode = "C D E F G A B",
        .players = {{"lead guitar", JAZZ_GUITAR, {.level = 0, .pan = 0.15, .reverb = 0.25}},
                    {"second guitar", CLEAN_GUITAR, {.level = -4.5, .pan = -0.25, .reverb = 0.25}},
                    {"palm-wine guitar", NYLON_GUITAR, {.level = -7.5, .pan = -0.55, .reverb = 0.15}},
                    {"trumpet", TRUMPET, {.level = -0.5, .pan = 0.2, .reverb = 0.3}},
                    {"alto", ALTO_SAX, {.level = -3.5, .pan = -0.25, .reverb = 0.3}},
                    {"brass", BRASS, {.level = -2, .reverb = 0.25}, "E4"},
                    {"gyil", MARIMBA, {.level = -3, .pan = 0.45, .reverb = 0.2}},
                    {"organ", ORGAN, {.level = -11, .pan = 0.5, .reverb = 0.2}, "C4"},
                    {"bass", ELECTRIC_BASS, {.level = -3.5}},
                    {"kick", KICK, {.level = -8}},
                    {"rim", SNARE, {.level = -11, .reverb = 0.15}},
                    {"master drum", DUNUN, {.level = -2, .reverb = 0.15}},
                    {"congas", CONGAS, {.level = -7.5, .pan = 0.3, .reverb = 0.12}},
                    {"bell", BELL, {.level = -12, .pan = -0.4, .reverb = 0.12}},
                    {"rattle", GOURD_RATTLE, {.level = -17, .pan = 0.6, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -12, .pan = -0.3, .reverb = 0.15}}},
        .sections = {{.name = "bell",
                      .bars = 2,
                      .dynamic = MEZZO_FORTE,
                      .chart = "C | G",
                      .groove = GROOVE,
                      .parts = {{"bass", "C2! - . E2 - G2 C3 - . G2 - E2 | G2! - . D2 - B1 G1 - . A1 - B1"},
                                once("crash", CRASH_IN)}},
                     {.name = "guitar verse",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = VERSE_CHART,
                      .groove = GROOVE,
                      .parts = {{"lead guitar", VERSE},
                                {"second guitar", VERSE_BELOW},
                                {"gyil", VERSE_ANSWER},
                                {"bass", VERSE_BASS}}},
                     {.name = "horn verse",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = VERSE_CHART,
                      .groove = GROOVE,
                      .parts = {{"trumpet", VERSE},
                                {"alto", VERSE_BELOW},
                                {"lead guitar", VERSE_ANSWER},
                                {"organ", ". . x . . x . . x . . x"},
                                {"bass", VERSE_BASS}}},
                     {.name = "chorus",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = "Am | Em | F | C | Dm | Am | F | G",
                      .groove = GROOVE,
                      .parts = {{"trumpet", CHORUS},
                                {"alto", CHORUS_BELOW},
                                {"gyil", ". | . . . . . . 4 5 6 7! 6 5", ". | . | . | ."},
                                {"organ", "x"},
                                {"bass", CHORUS_BASS},
                                once("crash", CRASH_IN)}},
                     {.name = "drum calls",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = "C | C | F | F | C | C | G | G",
                      .parts = {{"brass", BAND_CALL},
                                {"bass", "C2! . C2 . G1 C2! - - . . . . | . | F2! . F2 . C2 F2! - - . . . . | .",
                                 "G2! . G2 . D2 G2! - - . . . . | . . . . . . G1! - . A1 - B1"},
                                {"master drum", "L.l .lL ... ..g | H.h gh. L.h hL. | L.l .lL ... .gh | HgH gHg L.L hhh",
                                 "Hhh Lhh HhL HLL"},
                                {"gyil", ". . . . . . . 4 5 6! 5 4 | 3! . 4 . 3 2 . 1 . 2 . 3"},
                                {"congas", ".oo .oo .oo .oo"},
                                {"kick", "X.. x.. X.. x.."},
                                {"bell", GANKOGUI},
                                {"rattle", AXATSE}}}},
    };
}

} // namespace sound
