// A character's proportions, each as a factor on the ordinary body.
#pragma once

namespace art::fighters {

struct Build {
    double legs = 1;
    double trunk = 1;
    double arms = 1;
    double head = 1;
    double chest = 1; ///< Breadth of chest and shoulders.
    double waist = 1;
    double hips = 1;
    double armGirth = 1;
    double legGirth = 1;
};

} // namespace art::fighters
