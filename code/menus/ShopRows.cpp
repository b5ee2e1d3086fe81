/*
 * Looks up a fighter's element names and positions in a fixed table of six, laid out as two rows
 * of three.
 */
#include "code/menus/ShopRows.h"

#include <map>

namespace zorvane {

const ShopRow& shopRow(FighterId playable) {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference. Columns are at 0.45, 0.63 and 0.81 of W; a price starts 0.12 * H below
    // its head's position, or 0.13 * H for KENYA_LORUN_VARUTE, whose head is set slightly higher.
    static const std::map<FighterId, ShopRow> ROWS{
        {FighterId::NIGERIA_WEMBARA,
         {"FendruOsikarFighterIconHead",
          "FendruOsikarStanceAnim",
          "RuWembaraUnlockPrice",
          {0.45 * W, 0.3 * H},
          0.42 * H}},
        {FighterId::GHANA_TESONA,
         {"TesonaFighterIconHead", "TesonaStanceAnim", "GhanaTesonaUnlockPrice", {0.63 * W, 0.3 * H}, 0.42 * H}},
        {FighterId::KENYA_LORUN_VARUTE,
         {"LorunFighterIconHead", "LorunStanceAnim", "KenyaLorunUnlockPrice", {0.81 * W, 0.29 * H}, 0.42 * H}},
        {FighterId::EGYPT_SEKHORA,
         {"SekhoranFighterIconHead", "SekorStanceAnim", "EgyptSekhoranUnlockPrice", {0.45 * W, 0.55 * H}, 0.67 * H}},
        {FighterId::SOUTH_AFRICA_TUVO,
         {"TuvoFighterIconHead", "TuvoStanceAnim", "SouthAfricaTuvoUnlockPrice", {0.63 * W, 0.55 * H}, 0.67 * H}},
        {FighterId::ETHOPIA_SAFARI,
         {"SafariFighterIconHead", "SafariStanceAnim", "EthopiaSafariUnlockPrice", {0.81 * W, 0.55 * H}, 0.67 * H}},
    };
    return ROWS.at(playable);
}

} // namespace zorvane
