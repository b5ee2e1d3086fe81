#include "tools/art/Catalogue.h"

#include "tools/art/fighters/FighterJobs.h"
#include "tools/art/stages/StageJobs.h"
#include "tools/art/ui/InterfaceJobs.h"

namespace art {

Jobs catalogue() {
    Jobs jobs;
    addFighterJobs(jobs);
    addStageJobs(jobs);
    addInterfaceJobs(jobs);
    return jobs;
}

} // namespace art
