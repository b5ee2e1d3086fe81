#include "code/battle/QelNarrativeText.h"

namespace zorvane::QelNarrativeScript {
namespace {

constexpr std::string_view INTRO_LINES[] = {
    "Five lands lie ahead, each with a champion. Hit hard, stay up, and leave the talk to me!",
};

constexpr std::string_view CONGRATULATION = "Five lands, five champions, and you still stand. What a tale!";

/// In the order of the fighters' ids.
constexpr std::array<FighterLines, PLAYABLE_FIGHTERS.size()> FIGHTER_LINES{{
    {.boss = "Wembara of Nigeria! Even Lagos traffic cannot hold this acrobat still. Do try to keep up.",
     .win = "Wembara is down! It is the first time the ground has caught up.",
     .loss = "Wembara ran rings round you, and took a bow in each.",
     .complete = CONGRATULATION},
    {.boss = "Tesona of Ghana always uses his head. Mostly on other people’s ribs.",
     .win = "You beat Tesona by a head! Ghana will weave this day into kente.",
     .loss = "Tesona made his point, and he made it head first.",
     .complete = CONGRATULATION},
    {.boss = "Lorun of Kenya, tall as an acacia and with far more thorns. Mind your feet!",
     .win = "Lorun has fallen, and from that height it took a while. Hongera!",
     .loss = "I did say to mind your feet.",
     .complete = CONGRATULATION},
    {.boss = "Sekhoran of Egypt, before whom the very desert rises. Bow, or at least shut your mouth.",
     .win = "Sekhoran bows at last! The scribes will carve it very, very small.",
     .loss = "You will be finding sand in your ears for years.",
     .complete = CONGRATULATION},
    {.boss = "Tuvo of South Africa is as quick as a veld fire. And no, that bird is not a pet.",
     .win = "Sharp sharp! Tuvo is out, and the bird has gone home to cool off.",
     .loss = "Tuvo came to a braai, and you were the guest of honour.",
     .complete = CONGRATULATION},
    {.boss = "Safari of Ethiopia, a land that has never been tamed. Nor has that hair.",
     .win = CONGRATULATION,
     .loss = "Lightning does strike twice. Now you know.",
     .complete = CONGRATULATION},
}};

} // namespace

const std::span<const std::string_view> FIGHTINTRO = INTRO_LINES;

const FighterLines& linesAbout(FighterId playable) {
    return FIGHTER_LINES.at(static_cast<std::size_t>(playable) - 1);
}

} // namespace zorvane::QelNarrativeScript
