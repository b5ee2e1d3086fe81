/*
 * Gathers the interface's paint jobs into the caller's list: the menu backdrop is a single frame
 * and is added directly, while the other groups are added through their own functions, to which
 * the same list is passed on.
 */
#include "tools/art/ui/InterfaceJobs.h"

#include "tools/art/ui/BattleProps.h"
#include "tools/art/ui/Controls.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/LoadScreen.h"
#include "tools/art/ui/MenuBackdrop.h"
#include "tools/art/ui/Narrator.h"
#include "tools/art/ui/Panels.h"
#include "tools/art/ui/Titles.h"
#include "tools/art/ui/portraits/Portraits.h"

namespace art {

void addInterfaceJobs(Jobs& jobs) {
    ui::addGlobalFrame(jobs, zorvane::frames::MENU_BACKDROP, ui::paintMenuBackdrop);
    ui::addTitleJobs(jobs);
    ui::addControlJobs(jobs);
    ui::addPanelJobs(jobs);
    ui::addBattlePropJobs(jobs);
    ui::addLoadScreenJobs(jobs);
    ui::addNarratorJobs(jobs);
    ui::addPortraitJobs(jobs);
}

} // namespace art
