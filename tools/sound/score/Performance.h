// Turns a written piece into the notes that its players sound: repeats and fills laid out, chords voiced, and
// timing and touch as slightly uneven as a person's, though the same every time.
//
// It is also the proof-reader. It throws on a part that does not fit its section, and on a note that is outside the
// mode or the instrument's range, or that is held for a beat a semitone above a note of the chord.
#pragma once

#include "tools/sound/score/Piece.h"

namespace sound {

/// In seconds, to the last bar line.
double lengthOf(const Piece& piece);

/// The notes of each of the piece's players, in the players' order.
std::vector<std::vector<Note>> perform(const Piece& piece);

} // namespace sound
