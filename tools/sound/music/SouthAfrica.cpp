// South Africa: township jive in F, on the marabi cycle of four chords. A marimba band lays the tune over a bounding
// bass, a penny whistle skips above it, and the saxophones lean into a hymn-like middle.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Four chords that go round twice in the eight-bar sections and once in the gumboot dance.
constexpr auto MARABI = "F | Bb | F | C7";
// A plus sign joins two notes struck together, so one player carries both voices; it takes up a
// single mark, and the bar still counts sixteen. Bar four holds its last pair up to step twelve,
// which leaves space for a reply.
constexpr auto TUNE = "A4+C5!  . A4+C5  C5+F5 .      C5+F5 F5+A5!  .     . .     E5+G5 .     C5+F5 . A4+C5  . |"
                      "Bb4+D5! . Bb4+D5 D5+F5 .      D5+F5 F5+Bb5! .     . .     F5+A5 .     D5+F5 . Bb4+D5 . |"
                      "A4+C5!  . C5+F5  .     F5+A5! .     E5+G5   C5+F5 . A4+C5 .     C5+F5 F5+A5 . C5+F5  . |"
                      "E5+G5!  . .      C5+E5 .      .     G4+C5~  -     - -     -     -     .     . .      .";
// Bar eight of the tune. It stays on the move where bar four would hold and rest, so the whistle's
// flourish, written for bar four, is silenced here by a closing rest.
constexpr auto TUNE_CLOSE = "E5+G5! . E5+G5 D5+F5 . C5+E5 Bb4+D5 . G4+C5! . Bb4+D5 . C5+E5 . E5+G5 .";
// Eight bars over two rounds of the chart, with the second round starting higher, on F6 instead of
// A5. Bar four goes quiet from step nine, where SAX_ANSWER comes in.
constexpr auto WHISTLE =
    "/A5! - -  -  -  -  G5 A5 C6! -  A5 -  F5 - .  . | /D6! - - -  -   - C6 D6 F6! - D6 -  Bb5 - .   . |"
    "C6!  - A5 C6 -  A5 C6 -  D6  -  C6 -  A5 - F5 - | /G5! - - -  -   - -  -  .   . .  .  .   . .   . |"
    "/F6! - -  -  -  -  D6 F6 -   D6 C6 -  A5 - C6 - | /D6! - - -  Bb5 - D6 -  F6! - -  D6 -   - Bb5 - |"
    "A5!  - C6 -  A5 G5 F5 -  A5  -  -  G5 -  - F5 - | G5!  - - E5 -   - G5 -  -   - -  -  .   . .   .";
// Three bars of rest and a reply over C7. Being four bars long it returns in bar eight, where its
// first notes overlap the whistle's held G5.
constexpr auto SAX_ANSWER = ". | . | . | . . . . . . . . G4+Bb4! . G4+Bb4 F4+A4 . E4+G4 C4+E4 .";
// Bar three opens on C2, not on the root of its F chord: C is the fifth of F and stays put as the
// bass of the C7 that follows. The last E2 leads up to F2 for the next round.
constexpr auto JIVE_BASS =
    "F2! - . F2 . . A2 . /C3! - . A2 F2 . A2 . | Bb2! - . Bb1 . . D2 . /F2! - .  D2 Bb1 . D2 .  |"
    "C2! - . C2 . . F2 . /A2! - . F2 C2 . D2 . | C2!  - . C3  . . G2 . Bb2  . G2 .  E2  . C2 E2";

// Some notes arrive an eighth before their chord and are held over the bar line by the dashes that
// follow: C5 at the end of bar one belongs to the F of bar two, A4 to Dm, A5 to the second F.
// Cutting a bar out would leave its neighbour's dashes holding the wrong note.
constexpr auto HYMN = "/D5! - - - F5 - D5 C5  | - - A4 - -  - . . | Bb4! - -   - D5 - Bb4 A4 | -   - F4 - -   - . A4 |"
                      "/D5! - - - F5 - G5 A5! | - - F5 - C5 - - . | D5!  - Bb4 - D5 - F5  -  | E5! - -  - G5! - . .";
// Shares the tune's early notes and ties, with A4, F4 and F5 as the chord tones underneath, so the
// saxophones lean over the bar lines together.
constexpr auto HYMN_BELOW = "Bb4 - - - D5 - Bb4 A4 | - - F4 - -  - . . | G4  - -  - Bb4 - G4 F4 | -  - D4 - -  - . F4 |"
                            "Bb4 - - - D5 - D5  F5 | - - C5 - A4 - - . | Bb4 - G4 - Bb4 - D5 -  | C5 - -  - E5 - . .";
// Puts A2, the third, under the F chords, so the bars open on Bb, A and G and the bass steps down
// through the harmony. C3 in the last bar falls with the tune's final G5.
constexpr auto HYMN_BASS =
    "Bb1! - D2 F2 Bb2 - F2 G2 | A2! - F2 C2 F2 - A2 F2 | G2! - D2 Bb1 G1 - Bb1 C2  | D2! - F2 A2 D2  - C2 A1 |"
    "Bb1! - D2 F2 Bb2 - F2 G2 | A2! - F2 C2 F2 - A2 F2 | G2! - D2 Bb1 G1 - A1  Bb1 | C2! - E2 G2 C3! . C2 E2";

// Numbers, not note names, so the same bar works over MARABI and over the hymn's chords.
constexpr auto TENOR_MARIMBA = "1 . 3 . 2 4 . 3 1 . 3 2 . 4 3 .";
// Named apart from JIVE because the gumboot dance, which has no groove, plays it too.
constexpr auto HOSHO = "Xgxg Xgxg Xgxg Xgxg";

// Leaves the bass out, since the hymn needs a different one; a section that uses this groove has
// to bring its own bass line. The snare's second string is the fill for the last bar.
const Parts JIVE{
    {"tenor marimba", TENOR_MARIMBA},
    {"kick", "X... X... X... X..."},
    {"snare", "..g. X.gx ..g. X..g", "..g. X.gx .xxg XxXX"},
    {"hi-hat", "g.X. g.X. g.X. g.o."},
    {"shaker", HOSHO},
};

} // namespace

// 8 + 8 + 8 + 4 + 8 = 36 bars, or 144 beats: about 66 seconds at 130 beats a minute.
Piece southAfricaTheme() {
    // In the gumboot dance the claps fill beat three, which the boots leave empty in both bars of
    // their pattern; the boots' closing bar then plays straight through. In the last section the
    // whistle waits three bars and enters on step nine of the fourth, over the marimba's held
    // notes.
    return {
        .tempo = 130,
        .swing = 0.18,
        .mode = "F G A Bb C D E",
        .players = {{"lead marimba", MARIMBA, {.level = 0, .pan = 0.2, .reverb = 0.22}},
                    {"tenor marimba", MARIMBA, {.level = -6, .pan = -0.5, .reverb = 0.18}, "F3"},
                    {"whistle", PENNY_WHISTLE, {.level = -1, .pan = -0.1, .reverb = 0.35}},
                    {"alto", ALTO_SAX, {.level = -1, .pan = 0.2, .reverb = 0.28}},
                    {"second alto", ALTO_SAX, {.level = -4, .pan = -0.3, .reverb = 0.28}},
                    {"guitar", CLEAN_GUITAR, {.level = -10, .pan = 0.6, .reverb = 0.15}, "C4"},
                    {"accordion", ACCORDION, {.level = -10, .pan = 0.45, .reverb = 0.2}, "A3"},
                    {"bass", PICKED_BASS, {.level = -2.5}},
                    {"kick", KICK, {.level = -7}},
                    {"snare", SNARE, {.level = -9, .reverb = 0.15}},
                    {"gumboots", TOMS, {.level = -5, .pan = -0.15, .reverb = 0.15}},
                    {"claps", CLAPS, {.level = -9, .pan = 0.2, .reverb = 0.3}},
                    {"hi-hat", HI_HAT, {.level = -16, .pan = 0.3, .reverb = 0.05}},
                    {"shaker", SHAKER, {.level = -17, .pan = -0.55, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -12, .pan = -0.3, .reverb = 0.15}}},
        .sections =
            {{.name = "marimbas",
              .bars = 8,
              .dynamic = MEZZO_FORTE,
              .chart = MARABI,
              .groove = JIVE,
              .parts = {{"lead marimba", TUNE, TUNE_CLOSE}, {"bass", JIVE_BASS}}},
             {.name = "whistle",
              .bars = 8,
              .dynamic = MEZZO_FORTE,
              .chart = MARABI,
              .groove = JIVE,
              .parts = {{"whistle", WHISTLE},
                        {"second alto", SAX_ANSWER},
                        {"guitar", ". . x x? . . x . . . x x? . . x ."},
                        {"bass", JIVE_BASS}}},
             {.name = "hymn",
              .bars = 8,
              .dynamic = FORTE,
              .chart = "Bb | F | Gm | Dm | Bb | F | Gm | C",
              .groove = JIVE,
              .parts = {{"alto", HYMN},
                        {"second alto", HYMN_BELOW},
                        {"accordion", "x"},
                        {"bass", HYMN_BASS},
                        once("crash", DOWNBEAT)}},
             {.name = "gumboot dance",
              .bars = 4,
              .dynamic = FORTE,
              .chart = MARABI,
              .parts = {{"gumboots", "L..l ..L. .... L.m. | L..l ..L. .... hhmm", "L.hh m.hh mmll L.LL"},
                        {"claps", ".... X... x.xx ..X. | .... X... xx.x ...."},
                        {"bass", JIVE_BASS},
                        {"shaker", HOSHO}}},
             {.name = "everyone",
              .bars = 8,
              .dynamic = FORTE,
              .chart = MARABI,
              .groove = JIVE,
              .parts = {{"lead marimba", TUNE, TUNE_CLOSE},
                        {"second alto",
                         "F4+A4 - - - - - . . | F4+Bb4 - - - - - . . | F4+A4 - - - - - . . | E4+G4 - - . . . . ."},
                        {"whistle", ". | . | . | . . . . . . . . /E6! - D6 C6 - G5 Bb5 C6", "."},
                        {"accordion", ". x . x . x . x"},
                        {"claps", ".... X... .... X..."},
                        {"bass", JIVE_BASS},
                        once("crash", DOWNBEAT)}}},
    };
}

} // namespace sound
