// Reads pictures and decodes sounds ahead of the screens that show or play them, so that no frame of theirs waits
// for a file. One table, in its source, says what each moment of the game warms and at which moments each is let go;
// the screens only say when a moment has come.
#pragma once

#include "code/sheets/World.h"
#include "platform/Platform.h"

#include <vector>

namespace zorvane {

/// The menus' two effects, which the logo warms.
inline constexpr const char* START_SOUND_FILE = "game_assets/sounds/start.ogg";
inline constexpr const char* FIGHTER_SELECT_SOUND_FILE = "game_assets/sounds/fighterselect.ogg";

/// In the order in which the way from the boot into a fight meets them.
enum class Moment {
    GameMade,       ///< Before the first frame.
    LogoShown,      ///< The first frame after the logo's own.
    PlayPressed,    ///< The start screen's play button is tapped.
    StoryBuilt,     ///< The story screen has built, in the frame that first shows it.
    FightPressed,   ///< The select screen's fight button is tapped.
    PlayerMade,     ///< The battle has made the player's fighter.
    BattleUnloaded, ///< The battle screen is left, whether its battle was built or not.
};

class Preloader {
public:
    /// Both must outlive it. The chosen fighter is read as the fight button is tapped.
    Preloader(::platform::Platform& platform, const FighterId& chosenFighter);

    /// Lets go of what is held until this moment, then warms what this moment warms. What is warmed for the whole
    /// run is warmed once, however often its moment comes.
    void reach(Moment moment);
    /// Reads the next sheet of whatever is warmed a sheet a frame. Each frame of a menu screen calls it.
    void update();

    /// The sheets held now of what this moment warmed, one for each that has been read, null for one that could not
    /// be loaded.
    const std::vector<::platform::ImageSheetPtr>& sheetsWarmedAt(Moment moment) const;

private:
    struct Held {
        bool isWarmed = false;
        std::vector<const ::platform::SheetLayout*> unread; ///< Those still to be read a sheet a frame.
        std::vector<::platform::ImageSheetPtr> sheets;
    };

    void warm(std::size_t row);
    void readNextSheet(Held& held);

    ::platform::Platform& _mPlatform;
    const FighterId& _mChosenFighter;
    std::vector<Held> _mHeld; ///< By row of the table.
};

} // namespace zorvane
