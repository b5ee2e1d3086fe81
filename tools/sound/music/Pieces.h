// The scores, one to a file. score/Notation.h tells how to read them.
#pragma once

#include "tools/sound/score/Piece.h"

namespace sound {

/// One stroke on the first beat of a bar of 4/4.
inline constexpr auto DOWNBEAT = "X... .... .... ....";

Piece makersTheme();
Piece titleTheme();
Piece selectTheme();

Piece nigeriaTheme();
Piece ghanaTheme();
Piece kenyaTheme();
Piece egyptTheme();
Piece southAfricaTheme();
Piece ethiopiaTheme();

} // namespace sound
