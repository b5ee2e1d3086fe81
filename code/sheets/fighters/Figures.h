// The eleven figures behind `fighterFigure`, and the shorthand in which their tables are written.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "code/sheets/FrameGrid.h"

#include <initializer_list>
#include <vector>

namespace zorvane::figures {

using platform::FOREVER;
using platform::frameRange;
using platform::SheetLayout;

inline constexpr int ONCE = 1;
inline constexpr int TWICE = 2;

/// Nigeria, Egypt and South Africa each have two rows of this file.
inline constexpr const char* SHARED_COMBO_FILE = "game_assets/spritesheets/fighterscombo_animsheet.png";

std::vector<int> held(int frame, int times);
std::vector<int> inTurn(std::initializer_list<std::vector<int>> runs);

FighterFigure nigeria();
FighterFigure ghana();
FighterFigure kenya();
FighterFigure egypt();
FighterFigure southAfrica();
FighterFigure ethiopia();
FighterFigure zulu();
FighterFigure ashanti();
FighterFigure masai();
FighterFigure mummy();
FighterFigure naijaNinja();

} // namespace zorvane::figures
