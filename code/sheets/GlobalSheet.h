// The one sheet that the menus, the battle's display and the pickups cut their pictures from, and its frames by name.
#pragma once

#include "code/sheets/World.h"
#include "platform/SheetLayout.h"

namespace zorvane {

extern const platform::SheetLayout GlobalSheetOptions;

namespace frames {

struct Button {
    int up = 0;
    int pressed = 0;
};

struct Head {
    int locked = 0;
    int unlocked = 0;
};

/// The frames from `first` to `last` inclusive.
struct Animation {
    int first = 0;
    int last = 0;
};

inline constexpr int GAME_TITLE = 1;
inline constexpr int MENU_BACKDROP = 2;
inline constexpr int MAKER_LOGO = 14;

inline constexpr int SETTINGS_HEADER = 17;
inline constexpr int SELECT_HEADER = 19;
inline constexpr int SELECT_FOOTER = 30;
inline constexpr int PAUSE_HEADER = 59;

/// These two lie on their side in the sheet, and stand upright once turned clockwise by `TURNED_FRAME_ROTATION`.
inline constexpr int GAME_OVER = 82;
inline constexpr int INSTRUCTIONS_HEADER = 84;
inline constexpr double TURNED_FRAME_ROTATION = 90;
/// This much of the upright instructions header is empty at its left end, where it overlaps the hit splash.
inline constexpr double INSTRUCTIONS_HEADER_MARGIN = 180;

inline constexpr int WALLET_PLATE = 3;
inline constexpr int WALLET_LEFT_ICON = 57;
inline constexpr int WALLET_RIGHT_ICON = 13;

inline constexpr int BUTTON_PLATE = 15;
inline constexpr int PLAY_LABEL = 31;
inline constexpr int FIGHT_LABEL = 32;
inline constexpr int UNLOCK_LABEL = 89;

inline constexpr Button INSTRUCTIONS_BUTTON{85, 86};
inline constexpr Button LEADERBOARD_BUTTON{6, 7};
inline constexpr Button POWER_UPS_BUTTON{8, 9};
inline constexpr Button SETTINGS_BUTTON{10, 11};
inline constexpr int CLOSE_BUTTON = 18;
inline constexpr int SKIP_BUTTON = 87;
inline constexpr int NEXT_BUTTON = 88;
inline constexpr int PAUSE_BUTTON = 60;

inline constexpr int LEFT_ARROW = 33;
inline constexpr int RIGHT_ARROW = 34;
inline constexpr int KICK_BUTTON = 35;
inline constexpr int PUNCH_BUTTON = 36;

inline constexpr int HEALTH_BAR_FRAME = 40;
inline constexpr int HEALTH_BAR_BACK = 42;
inline constexpr int HEALTH_BAR_FILL = 44;
inline constexpr int RAGE_BAR_FILL = 45;
inline constexpr int NARRATOR_BOARD = 81;

inline constexpr int FIGHTER_SHADOW = 37;
inline constexpr int HEALTH_DRINK = 55;
inline constexpr int MONEY_BAG = 56;

inline constexpr Animation HIT_SPLASH{50, 54};
inline constexpr Animation HEALTH_PICKUP_EFFECT{61, 74};
inline constexpr Animation SUPER_MOVE_ALERT{75, 79};

/// Throws `std::out_of_range` for a minion.
Head head(FighterId playable);

} // namespace frames
} // namespace zorvane
