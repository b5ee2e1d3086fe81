// The settings of a run. They are never saved.
#pragma once

#include "config.h"

#include <string>

namespace zorvane {

struct GameUserSettings {
    int GameThemeMusicChannel = 1;
    int GameIngameMusicChannel = 2;
    std::string GameBaseFont = config::BASE_FONT;
    bool GameMusicOn = true;
    bool GameSoundOn = true;
    double DifficultyLevel = 1; ///< Divides the enemies' odds and stretches the wait for a health drink.
};

} // namespace zorvane
