// The measures of the screen and the names of everyone and everywhere in the game.
#pragma once

#include "config.h"

#include <array>

namespace zorvane {

/// Width and height of the landscape content area, on which every screen is laid out.
inline constexpr double W = config::CONTENT_HEIGHT;
inline constexpr double H = config::CONTENT_WIDTH;

/// The y of every fighter's feet.
inline constexpr double STANDING_LINE = 0.95 * H;

enum class FighterId {
    NIGERIA_WEMBARA = 1,
    GHANA_TESONA = 2,
    KENYA_LORUN_VARUTE = 3,
    EGYPT_SEKHORA = 4,
    SOUTH_AFRICA_TUVO = 5,
    ETHOPIA_SAFARI = 6,
    ZULU_WARRIOR = 10,
    ASHANTI_WARRIOR = 11,
    MASAI_WARRIOR = 12,
    MUMMY_WARRIOR = 13,
    NAIJA_NINJA_WARRIOR = 14,
};

/// A stage has the number of its country's fighter, who is its boss.
enum class StageId {
    NIGERIA_STAGE = 1,
    GHANA_STAGE = 2,
    KENYA_STAGE = 3,
    EGYPT_STAGE = 4,
    SOUTH_AFRICA_STAGE = 5,
    ETHOPIA_STAGE = 6,
};

inline constexpr std::array PLAYABLE_FIGHTERS{FighterId::NIGERIA_WEMBARA,    FighterId::GHANA_TESONA,
                                              FighterId::KENYA_LORUN_VARUTE, FighterId::EGYPT_SEKHORA,
                                              FighterId::SOUTH_AFRICA_TUVO,  FighterId::ETHOPIA_SAFARI};

inline constexpr std::array MINIONS{FighterId::ZULU_WARRIOR, FighterId::ASHANTI_WARRIOR, FighterId::MASAI_WARRIOR,
                                    FighterId::MUMMY_WARRIOR, FighterId::NAIJA_NINJA_WARRIOR};

inline constexpr std::array STAGES{StageId::NIGERIA_STAGE, StageId::GHANA_STAGE,        StageId::KENYA_STAGE,
                                   StageId::EGYPT_STAGE,   StageId::SOUTH_AFRICA_STAGE, StageId::ETHOPIA_STAGE};

constexpr bool isPlayable(FighterId id) {
    return id >= FighterId::NIGERIA_WEMBARA && id <= FighterId::ETHOPIA_SAFARI;
}

constexpr FighterId bossOf(StageId stage) {
    return static_cast<FighterId>(stage);
}

constexpr StageId homeOf(FighterId playable) {
    return static_cast<StageId>(playable);
}

} // namespace zorvane
