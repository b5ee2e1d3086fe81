// The sound effects. Each starts at once, and those that belong to a move keep that move's time.
#pragma once

#include "tools/sound/audio/Signal.h"

namespace sound {

// Menus.cpp
Stereo makersJingle();
Stereo startFanfare();
Stereo selectChime();

// Blows.cpp
Stereo whoosh();
Stereo hit();
Stereo charge();
Stereo electricDash();
Stereo coinsDropping();

// Cries.cpp
Stereo monsterAttack();
Stereo monsterKnockout();
Stereo heroKnockout();
Stereo safariKnockout();

// SuperMoves.cpp
Stereo groundQuake();
Stereo fireBird();
Stereo explosion();
Stereo sandstorm();

} // namespace sound
