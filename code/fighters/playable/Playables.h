// The six playable fighters, by country. Each has a file of its own, with its moves and its super move.
#pragma once

#include "code/fighters/kit/PlayableFighter.h"

#include <array>
#include <memory>

namespace zorvane::playables {

/// Their own sounds, which each adds to the battle's when it is made. Kenya's fighter has none.
inline constexpr SoundEffect NIGERIA_SPECIAL_MOVE_SOUND{"ruwembaraSpecialMove", "game_assets/sounds/ruwembara_sp.ogg"};
inline constexpr SoundEffect GHANA_SPECIAL_MOVE_SOUND{"tesoniSpecialMove", "game_assets/sounds/tesonni_sp.ogg"};
inline constexpr SoundEffect EGYPT_SPECIAL_MOVE_SOUND{"sekhoranSpecialMove", "game_assets/sounds/sekoran_sp.ogg"};
inline constexpr SoundEffect SOUTH_AFRICA_SPECIAL_MOVE_SOUND{"tuvoZekroSpecialMove",
                                                             "game_assets/sounds/tuvozekro_sp.ogg"};
inline constexpr SoundEffect ETHIOPIA_DASH_SOUND{"safariChargeSound", "game_assets/sounds/safaridash.ogg"};
inline constexpr std::array OWN_SOUNDS{NIGERIA_SPECIAL_MOVE_SOUND, GHANA_SPECIAL_MOVE_SOUND, EGYPT_SPECIAL_MOVE_SOUND,
                                       SOUTH_AFRICA_SPECIAL_MOVE_SOUND, ETHIOPIA_DASH_SOUND};

std::unique_ptr<PlayableFighter> nigeria(Arena& arena);
std::unique_ptr<PlayableFighter> ghana(Arena& arena);
std::unique_ptr<PlayableFighter> kenya(Arena& arena);
std::unique_ptr<PlayableFighter> egypt(Arena& arena);
std::unique_ptr<PlayableFighter> southAfrica(Arena& arena);
std::unique_ptr<PlayableFighter> ethiopia(Arena& arena);

} // namespace zorvane::playables
