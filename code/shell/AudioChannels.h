// How the game shares the audio channels: the first two carry music and all the others effects. The switches mute by
// volume, so music plays on unheard while it is off.
#pragma once

#include "code/shell/GameContext.h"

namespace zorvane {

inline constexpr int MUSIC_CHANNEL_COUNT = 2;

/// Each flips its switch and answers whether it is now on.
bool ToggleGameMusic(GameContext& game);
bool ToggleGameSound(GameContext& game);

void stopSoundEffects(platform::Audio& audio);

} // namespace zorvane
