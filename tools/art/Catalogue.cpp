#include "tools/art/Catalogue.h"

namespace art {

Jobs catalogue() {
    Jobs jobs;
    return jobs;
}

} // namespace art
