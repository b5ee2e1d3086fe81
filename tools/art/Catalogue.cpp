#include "tools/art/Catalogue.h"

#include "tools/art/ui/InterfaceJobs.h"

namespace art {

Jobs catalogue() {
    Jobs jobs;
    addInterfaceJobs(jobs);
    return jobs;
}

} // namespace art
