// What Qel, the narrator, says in battle. The board cuts its pages by length, so a line of two pages is worded to
// have a blank at the end of the first.
#pragma once

#include "code/sheets/World.h"

#include <span>
#include <string_view>

namespace zorvane {

/// The page-length setting for which the lines are worded.
inline constexpr int SCRIPT_PAGE_LENGTH = 100;

namespace QelNarrativeScript {

/// About one playable fighter.
struct FighterLines {
    std::string_view boss;     ///< It enters as a stage's boss.
    std::string_view win;      ///< The player has beaten it.
    std::string_view loss;     ///< It has beaten the player.
    std::string_view complete; ///< The run is won.
};

/// One of these opens a run.
extern const std::span<const std::string_view> FIGHTINTRO;

/// Throws `std::out_of_range` for a minion.
const FighterLines& linesAbout(FighterId playable);

} // namespace QelNarrativeScript
} // namespace zorvane
