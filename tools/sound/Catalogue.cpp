/*
 * Pairs the name of each sound file with a function that makes its sound. Building the list
 * records nothing; the work is done when an entry's record is called. The looped pieces go through
 * recordLoop, while the other sounds come straight from functions that already fit the type of
 * record.
 */
#include "tools/sound/Catalogue.h"

#include "tools/sound/effects/Effects.h"
#include "tools/sound/music/Pieces.h"
#include "tools/sound/score/Recording.h"

namespace sound {

// Each theme is called inside its lambda, not beside it, so that the piece too is composed only
// when its entry is recorded. The list is built afresh on each call.
std::vector<Entry> catalogue() {
    return {
        {"titlemusic.ogg", [] { return recordLoop(titleTheme()); }},
        {"figterselectmusic.ogg", [] { return recordLoop(selectTheme()); }},
        {"nigeriastage.ogg", [] { return recordLoop(nigeriaTheme()); }},
        {"ghanastage.ogg", [] { return recordLoop(ghanaTheme()); }},
        {"kenyastage.ogg", [] { return recordLoop(kenyaTheme()); }},
        {"egyptstage.ogg", [] { return recordLoop(egyptTheme()); }},
        {"southafricastage.ogg", [] { return recordLoop(southAfricaTheme()); }},
        {"ethiopiastage.ogg", [] { return recordLoop(ethiopiaTheme()); }},

        {"vandrelintro.ogg", makersJingle},
        {"start.ogg", startFanfare},
        {"fighterselect.ogg", selectChime},

        {"whoosh.ogg", whoosh},
        {"hit.ogg", hit},
        {"tesonnichargesound.ogg", charge},
        {"safaridash.ogg", electricDash},
        {"bagomoneydrop.ogg", coinsDropping},

        {"monsterattack.ogg", monsterAttack},
        {"enemykosound.ogg", monsterKnockout},
        {"kosound2.ogg", heroKnockout},
        {"safaridie.ogg", safariKnockout},

        {"tesonni_sp.ogg", groundQuake},
        {"tuvozekro_sp.ogg", fireBird},
        {"ruwembara_sp.ogg", explosion},
        {"sekoran_sp.ogg", sandstorm},
    };
}

} // namespace sound
