// Egypt: the hijaz mode on D, over the maqsum rhythm. The oud states the tune and the qanun fills its breaths; the
// strings take it in octaves; the ney climbs to the upper tetrachord; the darbuka and the band trade bars.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Eight bars, the seventh shared by two chords. TUNE, QANUN_FILLS and TUNE_BASS lie over it bar
// for bar, so a bar added to one has to be added to all four.
constexpr auto TUNE_CHART = "D | D | Cm | D | D | Gm | Eb Cm | D";
// Sixteen steps a bar. Entries share their bar evenly, so the last bar, with only eight, has steps
// twice as long. The literals join into one string, which is why each line but the last must end
// with a bar line.
constexpr auto TUNE =
    "D4! - .   D4 Eb4 -  F#4 -  G4!  - F#4 G4  A4  -   -   -   | A4!  Bb4 A4  G4 F#4 - G4 - A4~ -   -  -   .   . . . |"
    "G4! - .   G4 F#4 -  G4  -  Eb4! - D4  Eb4 C4  -   Eb4 -   | F#4! -   Eb4 -  D4~ - -  - -   -   .  .   .   . . . |"
    "D4! - .   D4 Eb4 -  F#4 -  G4!  - F#4 G4  A4  -   C5  -   | Bb4! -   -   A4 Bb4 - D5 - C5! Bb4 A4 Bb4 G4~ - - - |"
    "G4! - Bb4 -  A4  G4 F#4 G4 Eb4! - G4  -   F#4 Eb4 D4  Eb4 | D4~ - - - . . . .";
// Each fill enters two steps before the tune's held note ends, so the line is handed over without
// a hole: in bar 2 the tune holds A4 through step 12 and the qanun starts on step 11. Bar 6 has no
// fill, as the tune does not pause there.
constexpr auto QANUN_FILLS =
    ". | . . . . . . . . . . D5 C5 Bb4 A4 G4 F#4 | . | . . . . . . .  .   A4!  G4 F#4 G4  A4  F#4 Eb4 C4  |"
    ". | .                                       | . | . . . . . . D4 Eb4 F#4! G4 A4  Bb4 C5! Bb4 A4  F#4";
// Eight steps a bar against the tune's sixteen. Each bar opens on the root of its chord, and bar 7
// reaches C2 on its fifth step, just where the chart turns from Eb to Cm.
constexpr auto TUNE_BASS =
    "D2! D2 . A1 D2! - A2  . | D2! D2 . A1 D2! - Eb2 D2 | C2!  C2  . G1  C2! - Eb2 . | D2! D2 . A1 D2! - C2 . |"
    "D2! D2 . A1 D2! - F#2 . | G2! G2 . D2 G1! - Bb1 .  | Eb2! Eb2 . Bb1 C2! - Eb2 . | D2! D2 . A1 D2! - .  .";

constexpr auto ASCENT =
    "/D5!  - - -  -   - -  -  C5   - Bb4 -   C5  - D5 - | /G5! - -   - -   -  F#5 G5 D5 - - - -  - .   . |"
    "/Eb5! - - -  -   - D5 -  C5   - -   D5  Eb5 - G5 - | F#5! - Eb5 - D5  -  -   -  -  - - - .  . .   . |"
    "/G5!  - - -  -   - A5 -  Bb5! - A5  G5  A5  - G5 - | /G5  - -   - F#5 G5 Eb5 -  -  - - - D5 - Eb5 - |"
    "C5!   - - D5 Eb5 - D5 C5 Bb4  - C5  Bb4 A4  - G4 - | /A4 - - - - - . .";
// Follows the chart of the ney section, Gm Gm Cm D Gm Eb Cm D, and not TUNE_CHART, so it fits no
// tune but ASCENT.
constexpr auto ASCENT_BASS =
    "G1! G2 . D2 G2! - D2 . | G1!  G2  . D2  G2!  - D2 . | C2! C2 . G1 C2! - Eb2 . | D2! D2 . A1 D2! - F#2 . |"
    "G2! G2 . D2 G1! - D2 . | Eb2! Eb2 . Bb1 Eb2! - G2 . | C2! C2 . G1 C2! - Eb2 . | D2! D2 . A1 D2! - .   .";

// Bars 2 and 4 are left empty for the drums to answer. In bars 5 and 6 the calls shrink to five
// steps, and bar 7 runs through four chords with four steps to each: Bb4 A4 G4 over Gm, then A4 G4
// F#4 over D.
constexpr auto CHALLENGE =
    "D4!  .  D4 Eb4 F#4! .  Eb4 .  D4! .   .   . .    .   .  .   | .                                      |"
    "G4!  .  G4 A4  Bb4! .  A4  G4 A4! .   .   . .    .   .  .   | .                                      |"
    "D5!  .  C5 Bb4 A4!  .  .   .  .   .   .   . .    .   .  .   | C5! . Bb4 A4 G4! . . . . . . . . . . . |"
    "Bb4! A4 G4 .   A4!  G4 F#4 .  G4! F#4 Eb4 . F#4! Eb4 C4 Eb4 | D4! . . . . . . .";
// Rests in the same two bars as CHALLENGE, to leave the answers to the drums. Bar 7 has one note
// for each of its four chords: G2, D2, Eb2 and C2.
constexpr auto CHALLENGE_BASS =
    "D2! D2 Eb2 . D2! . . . | .                   | G2! G2 Bb1 . D2!  . .   . | .                   |"
    "D2! .  D2! . .   . . . | C2! . C2! . . . . . | G2! .  D2! . Eb2! . C2! . | D2! . . . . . A1 C2";
// Eight bars of sixteen strokes, to be kept in step with CHALLENGE: bars 2 and 4 are dense where
// the tune is silent, while bars 5 and 6 start thinly under the short calls and then fill up.
constexpr auto DARBUKA_SOLO = "D.T. D.T. D... .kTk | TkkT kkTk rrT. D.T. | D.T. D.T. D... rrrr | TkDk TkDk TTkT kTrr |"
                              "D... D.Tk TkkT rrTk | D... D.rr TkTk rrTT | D.k. D.k. D.k. DkTk | D.rr rrrr TkTk TTTT";

// Stands apart from MAQSUM because the challenge section has no groove and has to ask for the riq
// itself.
constexpr auto RIQ = "X.gx g.X. x.gx X.gg";

// The patterns are one or two bars long and repeat under a section, so the darbuka's two bars go
// round four times in eight.
const Parts MAQSUM{
    {"darbuka", "D.T. kkT. D.kk T.kk | D.T. kkT. D.kk Tkrr", "D.T. kkT. rrTk TkTT"},
    {"doholla", "L... .... L... .... | L.l. .... L... ..g."},
    {"riq", RIQ},
};

} // namespace

// Parts reach their players by name, so a name used in a section has to be in the list of players.
// TUNE is written once, at the oud's pitch; the `octave` of the violins and of the cellos sets
// them an octave above and below it.
Piece egyptTheme() {
    // The sections have 2, 8, 8, 8 and 8 bars, which the charts and the written-out parts have to
    // match. Where the tune comes back for the strings, its chart, bass and fills come back with
    // it.
    return {
        .tempo = 122,
        .mode = "D Eb F# G A Bb C",
        .roomDecay = 1.7,
        .players = {{"oud", OUD, {.level = 0, .pan = -0.2, .reverb = 0.2}},
                    {"qanun", QANUN, {.level = -4, .pan = 0.45, .reverb = 0.25}},
                    {"ney", NEY, {.level = 0.5, .pan = 0.1, .reverb = 0.4}},
                    {.name = "violins",
                     .instrument = STRINGS,
                     .seat = {.level = -1.5, .pan = 0.2, .reverb = 0.3},
                     .octave = 1},
                    {.name = "cellos",
                     .instrument = STRINGS,
                     .seat = {.level = -6, .pan = -0.35, .reverb = 0.25},
                     .octave = -1},
                    {"drone", STRINGS, {.level = -10, .pan = -0.3, .reverb = 0.4}, "D3"},
                    {"bass", DOUBLE_BASS, {.level = -4}},
                    {"darbuka", DARBUKA, {.level = -4.5, .pan = 0.15, .reverb = 0.15}},
                    {"doholla", DUNUN, {.level = -7, .reverb = 0.12}},
                    {"riq", TAMBOURINE, {.level = -14, .pan = -0.5, .reverb = 0.12}},
                    {"claps", CLAPS, {.level = -12, .pan = 0.3, .reverb = 0.3}},
                    {"crash", CRASH, {.level = -13, .pan = -0.3, .reverb = 0.2}}},
        .sections = {{.name = "gate",
                      .bars = 2,
                      .dynamic = MEZZO_FORTE,
                      .chart = "D5",
                      .groove = MAQSUM,
                      .parts = {{"drone", "x | -"},
                                {"qanun", "D4~ - - Eb4~ F#4~ Eb4~ D4~ - | A4~ - - - G4 F#4 Eb4 C4"},
                                {"bass", "D2! D2 . A1 D2! - A1 ."},
                                once("crash", DOWNBEAT)}},
                     {.name = "oud",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = TUNE_CHART,
                      .groove = MAQSUM,
                      .parts = {{"oud", TUNE},
                                {"qanun", QANUN_FILLS},
                                {"drone", "x", "x - - - x - - - | x"},
                                {"bass", TUNE_BASS}}},
                     {.name = "strings",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = TUNE_CHART,
                      .groove = MAQSUM,
                      .parts = {{"violins", TUNE},
                                {"cellos", TUNE},
                                {"oud", TUNE},
                                {"qanun", QANUN_FILLS},
                                {"bass", TUNE_BASS},
                                {"claps", "..X. ..x. .... X..."},
                                once("crash", DOWNBEAT)}},
                     {.name = "ney",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = "Gm | Gm | Cm | D | Gm | Eb | Cm | D",
                      .groove = MAQSUM,
                      .parts = {{"ney", ASCENT},
                                {"qanun", "1? . 3 2? . 2? 4 . 1? . 3? 2? 4 . 3? 2?"},
                                {"drone", "x"},
                                {"bass", ASCENT_BASS}}},
                     {.name = "challenge",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = "D | D | Gm | D | D | Cm | Gm D Eb Cm | D",
                      .parts = {{"violins", CHALLENGE},
                                {"oud", CHALLENGE},
                                {"qanun", CHALLENGE},
                                {"bass", CHALLENGE_BASS},
                                {"darbuka", DARBUKA_SOLO},
                                {"doholla", "L... L... L... ...."},
                                {"claps", ".... X... .... X..."},
                                {"riq", RIQ}}}},
    };
}

} // namespace sound
