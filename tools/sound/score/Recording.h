// Records a piece. Each player is taken alone, measured, and set to the level that the score asks for, so the balance
// does not depend on how loud the sound font's samples happen to be.
#pragma once

#include "tools/sound/score/Piece.h"

namespace sound {

/// The piece once through, and `ringOut` seconds after its last bar line, at no particular level.
Stereo record(const Piece& piece, double ringOut);

/// The piece as an endless loop, at the level of all the game's music.
Stereo recordLoop(const Piece& piece);

} // namespace sound
