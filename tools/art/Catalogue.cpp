/*
 * Gathers the jobs of fighters, stages, effects and interface, in that order, into one list for
 * the caller.
 */
#include "tools/art/Catalogue.h"

#include "tools/art/effects/Effect.h"
#include "tools/art/fighters/FighterJobs.h"
#include "tools/art/stages/StageJobs.h"
#include "tools/art/ui/InterfaceJobs.h"

namespace art {

Jobs catalogue() {
    Jobs jobs;
    addFighterJobs(jobs);
    addStageJobs(jobs);
    addEffectJobs(jobs);
    addInterfaceJobs(jobs);
    return jobs;
}

} // namespace art
