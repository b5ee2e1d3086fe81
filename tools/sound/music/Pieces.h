// The scores, one to a file. score/Notation.h tells how to read them.
#pragma once

#include "tools/sound/score/Piece.h"

namespace sound {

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
