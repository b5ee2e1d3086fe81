// The select screen, in A minor: a thumb piano's riff over a warm-up beat, then a pan flute that opens it out while
// the brass eggs the fighters on.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Four chords serve an eight-bar and a four-bar section: the first goes round them twice, the last
// once. RIFF, RIFF_ANSWER and RIFF_BASS are four bars long too, so their bars meet the same chords
// on each round.
constexpr auto RIFF_CHART = "Am | Am | F | G";
// Sixteen marks fill a bar, so each is a sixteenth. The compiler joins the two literals, and the |
// that ends the first is what parts bar two from bar three. Bars two and four fall silent after
// step ten, leaving six steps for RIFF_ANSWER.
constexpr auto RIFF = "A4! . C5 E5 . C5 E5 . G5! . E5 . D5 C5 D5 . | E5! . . A4 . . C5 . A4 - . . . . . . |"
                      "A4! . C5 F5 . C5 F5 . A5! . G5 . F5 E5 C5 . | D5! . . G4 . . B4 . D5 - . . . . . .";
// Replaces the section's last bar, over G: in eight bars the riff runs 1 2 3 4 1 2 3 and then
// this. It keeps moving past step ten, so the marimba closes on a rest; its usual answer would run
// into these notes.
constexpr auto RIFF_CLOSE = "D5! . . G5 . . D5 . B4! . D5 B4 G4 . B4 .";
// A lone dot rests for the whole bar. The notes start on step eleven of bars two and four,
// straight after the riff's last held note.
constexpr auto RIFF_ANSWER = ". | . . . . . . . . . . E4 G4 A4! . G4 E4 | . | . . . . . . . . . . G4 A4 B4! . A4 G4";
// The accented note that opens a bar is the root of its chord, and the last note leads on: E2
// rises to F2 after bar two, B1 falls to A1 when the line comes round.
constexpr auto RIFF_BASS = "A1! - . A1 . . E2 . A2 - . . G2 . E2 . | A1! - . A1 . . E2 . A1 - . . C2 . E2 . |"
                           "F2! - . F2 . . C2 . F2 - . . E2 . C2 . | G1! - . G1 . . D2 . G2 - . . D2 . B1 .";

// Bar four rests from step eleven, which is where the brass puts its two chords.
constexpr auto SONG = "/A5! - - -  - - F5 - D5 - - F5 - - A5 - | G5  - - E5 - - -  - - - . . C5 - E5 - |"
                      "F5!  - - -  - - C5 - A4 - - C5 - - F5 - | E5  - - D5 - - -  - - - . . .  . .  . |"
                      "/A5! - - -  - - F5 - D5 - - F5 - - A5 - | C6! - - A5 - - -  - - - . . G5 - E5 - |"
                      "F5   - - A5 - - G5 - F5 - - E5 - - C5 - | B4  - - D5 - - E5 - - - - - .  . .  .";
// Four bars under an eight-bar chart. They fit twice except at the very end, where the chart has
// Em7 instead of G; the section therefore gives the bass a closing bar on E2.
constexpr auto SONG_BASS = "D2! - . D2 . . A2 . D2 - . . C2 . B1 . | A1! - . A1 . . E2 . A2 - . . G2 . E2 . |"
                           "F2! - . F2 . . C2 . F2 - . . E2 . C2 . | G1! - . G1 . . D2 . G2 - . . E2 . C2 .";

// Shared by sections with different charts, so nothing here names a pitch. The rim's second string
// is a fill for the section's last bar.
const Parts GROOVE{
    {"kick", "X... x... X... x..."},
    {"rim", "...C ..c. ...C ..c.", "...C ..c. ..xg xxXX"},
    {"congas", "..gs .g.o o.gs .l.l | ..gs .g.o .Sg. ooll"},
    {"shaker", "xgXg xgXg xgXg xgXg"},
    {"guitar", ". . x . . x? . . . . x . . x? x ."},
};

} // namespace

// 8 + 8 + 4 = 20 bars of four beats, about 41 seconds at 118 beats a minute.
Piece selectTheme() {
    // Field names must keep the order in which their structs declare them, or this does not
    // compile. Parts and grooves find their players by name, so a renamed player has to be renamed
    // there too.
    return {
        .tempo = 118,
        .swing = 0.1,
        .mode = "A B C D E F G",
        .players = {{"kalimba", KALIMBA, {.level = 0, .pan = -0.15, .reverb = 0.25}},
                    {"marimba", MARIMBA, {.level = -3, .pan = 0.35, .reverb = 0.2}},
                    {"pan flute", PAN_FLUTE, {.level = 0, .pan = -0.1, .reverb = 0.35}},
                    {"brass", BRASS, {.level = -5, .pan = 0.25, .reverb = 0.25}, "C4"},
                    {"guitar", CLEAN_GUITAR, {.level = -10, .pan = -0.5, .reverb = 0.15}, "A3"},
                    {"bass", ELECTRIC_BASS, {.level = -3.5}},
                    {"kick", KICK, {.level = -7}},
                    {"rim", SNARE, {.level = -9, .pan = -0.1, .reverb = 0.2}},
                    {"congas", CONGAS, {.level = -9, .pan = 0.4, .reverb = 0.12}},
                    {"claps", CLAPS, {.level = -12, .reverb = 0.3}},
                    {"shaker", SHAKER, {.level = -16, .pan = 0.55, .reverb = 0.1}}},
        .sections = {{.name = "riff",
                      .bars = 8,
                      .dynamic = MEZZO_FORTE,
                      .chart = RIFF_CHART,
                      .groove = GROOVE,
                      .parts = {{"kalimba", RIFF, RIFF_CLOSE}, {"marimba", RIFF_ANSWER, "."}, {"bass", RIFF_BASS}}},
                     {.name = "song",
                      .bars = 8,
                      .dynamic = FORTE,
                      .chart = "Dm | Am | F | G | Dm | Am | F | Em7",
                      .groove = GROOVE,
                      .parts = {{"pan flute", SONG},
                                {"marimba", "1? . 3? 2? . 4? 3? . 1? . 3? 2? . 4? 3? 2?"},
                                {"brass", ". | . | . | . . . . . . . . . . x . x! - . ."},
                                {"bass", SONG_BASS, "E2! - . E2 . . B1 . E2 - . . G2 . B1 ."},
                                {"claps", ".... X... .... X..."}}},
                     {.name = "riff with brass",
                      .bars = 4,
                      .dynamic = FORTE,
                      .chart = RIFF_CHART,
                      .groove = GROOVE,
                      .parts = {{"kalimba", RIFF, RIFF_CLOSE},
                                {"brass", "x! - . . . . . . . . . . . . . . | . . . . . . . . . . x . x! - . ."},
                                {"bass", RIFF_BASS},
                                {"claps", ".... X... .... X..x"}}}},
    };
}

} // namespace sound
