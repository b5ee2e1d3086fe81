// Nigeria: afrobeat in G Dorian. Two guitars interlock over a two-chord vamp; the horns state the head and the
// baritone answers; the tenor takes a chorus; a broad bridge leads to the head in harmony.
#include "tools/sound/music/Pieces.h"

namespace sound {
namespace {

// Two bars long, so it goes round four times under the eight-bar lines written over it.
constexpr auto VAMP = "Gm7 | C7";
// The final G4 is struck on the last sixteenth of bar seven, and the dashes that open bar eight
// hold it across the bar line. Bar eight has eight marks, so they add 3 x 2 = 6 sixteenths. G is a
// note of C7, the chord it runs into; the two bars have to be edited together.
constexpr auto HEAD =
    "G4! . Bb4 C5 D5! -  .   D5 .  F5 -  D5  C5 .   Bb4 .   | C5! - -  G4 -  -  . .  . . .  .   .  . . . |"
    "G4! . Bb4 C5 D5! -  .   D5 .  F5 -  G5! -  .   F5  .   | E5! - -  C5 -  -  . .  . . .  .   .  . . . |"
    "G5! . G5  .  F5  D5 .   F5 -  .  D5 C5  D5 -   .   .   | E5! . E5 .  D5 C5 . D5 - . C5 Bb4 C5 - . . |"
    "D5! . .   C5 .   .  Bb4 .  G4 .  F4 .   G4 Bb4 .   G4! | - - - . . . . .";
// Copies the rhythm of HEAD, including the note tied over the last bar line, where E4 is the third
// of C7. It does not trace the tune's every turn: in bar six it stays on G4 while the head goes C5
// Bb4 C5.
constexpr auto HEAD_HARMONY =
    "D4!  . G4 A4 Bb4! -   .  Bb4 .  D5 -   Bb4 A4  .  G4 .   | G4! - -  E4 -   -  . .   . . .  .  .  . . . |"
    "D4!  . G4 A4 Bb4! -   .  Bb4 .  D5 -   D5! -   .  D5 .   | C5! - -  G4 -   -  . .   . . .  .  .  . . . |"
    "D5!  . D5 .  D5   Bb4 .  D5  -  .  Bb4 A4  Bb4 -  .  .   | C5! . C5 .  Bb4 G4 . Bb4 - . G4 G4 G4 - . . |"
    "Bb4! . .  A4 .    .   G4 .   D4 .  D4  .   D4  F4 .  E4! | - - - . . . . .";
// Sits in the head's rests. Bars two and four begin on step nine, after the long note has stopped
// on step six; bar eight begins on step seven, the very step on which the head's tied G4 ends.
// Bars five to seven give the head no long rest, so there is no answer.
constexpr auto BARITONE_ANSWER =
    ". | . . . . . . . . G2! . Bb2 C3 . Bb2 G2 . | . | . . . . . . .  .  C3! .  E3 G3 .   F3 D3 . |"
    ". | .                                       | . | . . . . . . C3 C3 .   E3 .  G3 F3! .  D3 .";
// Written at sounding pitch for a player of its own, as the section tenor is set an octave down.
// Bars two and four stop after step six and leave ten steps open for the STABS.
constexpr auto TENOR_CHORUS =
    ".     . .  .   /D4! -  -   -  .    C4 D4 F4  D4  C4 Bb3 .  | C4  - -  G3 -  - .  . . . . . . .  .  .  |"
    ".     . G3 Bb3 C4   D4 F4  .  /G4! -  -  -   F4  .  D4  F4 | E4  - -  C4 -  - .  . . . . . . .  .  .  |"
    "/Bb4! - -  G4  .    G4 Bb4 -  .    G4 .  G4  Bb4 -  A4  G4 | A4! - G4 .  E4 - G4 - - - . . . E4 F4 E4 |"
    "D4!   . F4 D4  C4   .  D4  C4 Bb3  .  C4 Bb3 G3  .  F3  .  | G3! - - - . . . .";
// Two chords, on steps 11 and 14 of the even bars. The section closes this part with a rest, so
// they come in bars two, four and six and leave bar eight to the end of the solo.
constexpr auto STABS = ". | . . . . . . . . . . x! . . x! - .";
// Bar four is empty and belongs to the brass, whose pattern rests for three bars and plays in the
// fourth. Bar eight is three hits on steps 1, 4 and 7, which BRIDGE_BAND plays as well.
constexpr auto BRIDGE = "/F5! - - -  - - D5 - F5 - - G5 -  - A5 - | G5! - - -   - - E5  - -  - . .  C5 - E5 - |"
                        "F5!  - - E5 - - D5 - -  - - -  .  . .  . | .                                         |"
                        "/F5! - - -  - - D5 - F5 - - G5 -  - A5 - | G5! - - -   - - E5  - G5 - - A5 -  - G5 - |"
                        "A5!  - - -  - - -  - -  - . .  F5 . D5 . | D5! . . D5! . . F5! . .  . . .  .  . .  .";
// Four bars for a chart that goes round twice. D2 C2 at the end steps down to the Bb1 of the next
// round; the second time, the closing bar in BRIDGE_BAND takes over.
constexpr auto BRIDGE_BASS = "Bb1! - . Bb1 . . F2 . Bb2 - . A2 F2 . D2 . | C2! - . C2 . . G2 . C3 - .  Bb2 G2 . E2 .  |"
                             "D2!  - . D2  . . A2 . C3  - . A2 F2 . E2 . | D2! - . D2 . . F2 . A2 . G2 .   F2 . D2 C2";

// The two guitars interlock: the tenor guitar plays steps 3 4 6 8 11 12 14 15 and the rhythm
// guitar 2 5 8 10 13 15, so they meet on 8 and 15 alone. Neither touches 1, 7 or 9, where the bass
// sounds in both bars. Moving a note in one part can close a gap that another relies on. The bass
// and tenor guitar name their pitches, which ties this band to VAMP.
const Parts VAMP_BAND{
    {"bass", "G1! - . G2 . . F2 . D2 - . F2 G2 . Bb1 . | C2! - . C2 . . E2 . G2 . F2 . D2 . Bb1 A1"},
    {"tenor guitar", ". . G3 G3 . Bb3 . G3 . . D4 C4 . Bb3 G3 . | . . G3 G3 . Bb3 . C4 . . E4 D4 . C4 Bb3 ."},
    {"rhythm guitar", ". x? . . x . . x . x? . . x . x? ."},
    {"kick", "Xx.. ..x. X... ..x. | Xx.. ..x. ..x. ...."},
    {"snare", "...g X..g .g.. X.g. | ...g X..g .x.g .gX.", "...g X..g xxgx gXrr"},
    {"hi-hat", "X.xg X.xg X.xg X.o."},
    {"congas", "g.Sg ..oo g.Sg .lol"},
    {"sticks", "x..x ...x ..x. x..."},
    {"shekere", "Xgxg Xgxg Xgxg Xgxg"},
};

// The second strings make up bar eight. Bass, guitar, kick and snare hit steps 1, 4 and 7 with the
// tune while the hi-hat drops out; snare and congas then fill the second half, and the bass walks
// D2 C2 Bb1 A1 down to the G1 that opens VAMP_BAND. The hits must stay on the same steps in these
// strings and in the last bar of BRIDGE.
const Parts BRIDGE_BAND{
    {"bass", BRIDGE_BASS, "D2! . . D2! . . F2! . . . . . D2 C2 Bb1 A1"},
    {"rhythm guitar", ". . x x? . . x . . . x x? . . x .", "x! . . x! . . x! . . . . . . . . ."},
    {"kick", "X..x ..x. X... ..x.", "X..X ..X. .... ...."},
    {"snare", ".... X..g .g.. X..g", "X..X ..X. rrxg xxXX"},
    {"hi-hat", "x.o. x.o. x.o. x.o.", ".... .... .... ...."},
    {"congas", "l.gs .goo l.gs .So.", ".... .... SSoo ooll"},
    {"shekere", "Xgxg Xgxg Xgxg Xgxg"},
};

} // namespace

// 4 + 8 + 8 + 8 + 8 = 36 bars, or 144 beats: 72 seconds at 120 beats a minute.
Piece nigeriaTheme() {
    // Trumpet and tenor are handed the same HEAD and BRIDGE; the tenor's octave of -1 is what sets
    // them an octave apart. The alto is kept for the last section, where it adds the harmony.
    // Organ and stabs close the bridge with a rest, which leaves its three hits to the others.
    return {
        .tempo = 120,
        .swing = 0.1,
        .mode = "G A Bb C D E F",
        .roomDecay = 1.1,
        .players = {{"trumpet", TRUMPET, {.level = -0.5, .pan = 0.15, .reverb = 0.25}},
                    {"alto", ALTO_SAX, {.level = -4, .pan = -0.3, .reverb = 0.25}},
                    {.name = "tenor",
                     .instrument = TENOR_SAX,
                     .seat = {.level = -3.5, .pan = -0.15, .reverb = 0.25},
                     .octave = -1},
                    {"soloist", TENOR_SAX, {.level = 0.5, .reverb = 0.3}},
                    {"baritone", BARITONE_SAX, {.level = -2.5, .pan = 0.3, .reverb = 0.15}},
                    {"stabs", BRASS, {.level = -4, .pan = 0.25, .reverb = 0.25}, "E4"},
                    {"organ", ORGAN, {.level = -8, .pan = -0.35, .reverb = 0.25}, "A3"},
                    {"tenor guitar", MUTED_GUITAR, {.level = -7, .pan = -0.6, .reverb = 0.1}},
                    {"rhythm guitar", CLEAN_GUITAR, {.level = -9, .pan = 0.6, .reverb = 0.12}, "D4"},
                    {"bass", ELECTRIC_BASS, {.level = -3}},
                    {"kick", KICK, {.level = -7}},
                    {"snare", SNARE, {.level = -8, .reverb = 0.15}},
                    {"hi-hat", HI_HAT, {.level = -15, .pan = 0.3, .reverb = 0.05}},
                    {"congas", CONGAS, {.level = -9, .pan = -0.35, .reverb = 0.12}},
                    {"sticks", CLAVES, {.level = -16, .pan = 0.45, .reverb = 0.15}},
                    {"shekere", GOURD_RATTLE, {.level = -18, .pan = -0.5, .reverb = 0.1}},
                    {"crash", CRASH, {.level = -11, .pan = -0.3, .reverb = 0.15}}},
        .sections =
            {{.name = "vamp",
              .bars = 4,
              .dynamic = MEZZO_FORTE,
              .chart = VAMP,
              .groove = VAMP_BAND,
              .parts = {{"organ", "x - - . . . x . . . . . . . . . | . . . . . . x - - . x . . . . ."}}},
             {.name = "head",
              .bars = 8,
              .dynamic = FORTE,
              .chart = VAMP,
              .groove = VAMP_BAND,
              .parts = {{"trumpet", HEAD}, {"tenor", HEAD}, {"baritone", BARITONE_ANSWER}, once("crash", DOWNBEAT)}},
             {.name = "tenor chorus",
              .bars = 8,
              .dynamic = MEZZO_FORTE,
              .chart = VAMP,
              .groove = VAMP_BAND,
              .parts = {{"soloist", TENOR_CHORUS}, {"stabs", STABS, "."}}},
             {.name = "bridge",
              .bars = 8,
              .dynamic = FORTE,
              .chart = "Bbmaj7 | C | Dm7 | Dm7",
              .groove = BRIDGE_BAND,
              .parts = {{"trumpet", BRIDGE},
                        {"tenor", BRIDGE},
                        {"stabs", ". | . | . | . . x . . x . . x! - . x x! - . .", "."},
                        {"organ", "x", "."},
                        once("crash", DOWNBEAT)}},
             {.name = "head in harmony",
              .bars = 8,
              .dynamic = FORTE,
              .chart = VAMP,
              .groove = VAMP_BAND,
              .parts = {{"trumpet", HEAD},
                        {"alto", HEAD_HARMONY},
                        {"tenor", HEAD},
                        {"baritone", BARITONE_ANSWER},
                        once("crash", DOWNBEAT)}}},
    };
}

} // namespace sound
