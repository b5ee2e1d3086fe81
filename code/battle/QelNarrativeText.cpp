/*
 * Holds the narrator's lines as constants and hands them out by fighter. Everything is a view of a
 * string literal, so callers may keep the views for as long as the program runs. The table is
 * found by position alone, which ties its order to the numbering of the ids.
 */
#include "code/battle/QelNarrativeText.h"

namespace zorvane::QelNarrativeScript {
namespace {

// Pages are counted in bytes, which matters when a line here or below is reworded. A setting of
// 100 gives pages of 101 bytes, and Wembara's boss line reaches exactly 101 with the blank after
// "years." In Tesona's, the curly apostrophe counts as three bytes.
constexpr std::string_view INTRO_LINES[] = {
    "Five roads, five champions, and five cords to win. You do the fighting; I do the talking.",
};

// Safari's `win` uses this too: Ethiopia closes each run that includes it, so beating that boss
// wins the run.
constexpr std::string_view CONGRATULATION = "Six cords, one drum! Strike it, child, and then run for cover.";

/// In the order of the fighters' ids.
constexpr std::array<FighterLines, PLAYABLE_FIGHTERS.size()> FIGHTER_LINES{{
    {.boss = "Wembara of Nigeria! Even Lagos traffic cannot hold her still, and it has been trying hard for years. "
             "Catch her first, child. Then you may ask about her cord.",
     .win = "Wembara has landed at last, and Nigeria’s cord is yours. Well done o!",
     .loss = "Wembara ran rings round you, and took a bow in each.",
     .complete = CONGRATULATION},
    {.boss = "Tesona of Ghana, where a wise chief always uses his head. This one uses it on other people’s ribs. "
             "Do not be fooled by his height. Anansi was small, too.",
     .win = "You beat Tesona by a head! Ayekoo! Ghana will weave this day into kente.",
     .loss = "Tesona made his point, and he made it head first.",
     .complete = CONGRATULATION},
    {.boss = "Lorun of Kenya is as tall as an acacia, and has more thorns. He keeps the worst of them underground. "
             "So look up to him by all means, but mind your feet.",
     .win = "Lorun has fallen, and from that height it took a while. Hongera!",
     .loss = "I did say to mind your feet.",
     .complete = CONGRATULATION},
    {.boss = "Sekhoran of Egypt! His family has always built things to last, and that goes for their grudges, too. "
             "When the sand rises, bow. Or at least shut your mouth.",
     .win = "Sekhoran yields his cord! The scribes will carve it very, very small.",
     .loss = "You will be finding sand in your ears for years.",
     .complete = CONGRATULATION},
    {.boss = "Tuvo of South Africa is quicker than a veld fire. And no, that bird is not a pet.",
     .win = "Sharp sharp! Tuvo’s cord is yours, and his bird has gone off to cool down.",
     .loss = "Tuvo held a braai, and you were the guest of honour.",
     .complete = CONGRATULATION},
    {.boss = "Safari of Ethiopia holds the final cord. His land bows to nobody, and the thunder lives in his hair. "
             "Strike before the lightning does. The clouds are watching!",
     .win = CONGRATULATION,
     .loss = "So lightning does strike twice. Now you know.",
     .complete = CONGRATULATION},
}};

} // namespace

// The header's `extern` declaration gives this constant external linkage; a `const` at namespace
// scope would otherwise be private to its own source file.
const std::span<const std::string_view> FIGHTINTRO = INTRO_LINES;

const FighterLines& linesAbout(FighterId playable) {
    // Ids count from 1, so id 1 reads entry 0. An id of 0 wraps round to a huge index, and `at()`
    // throws for it just as for an id beyond the table.
    return FIGHTER_LINES.at(static_cast<std::size_t>(playable) - 1);
}

} // namespace zorvane::QelNarrativeScript
