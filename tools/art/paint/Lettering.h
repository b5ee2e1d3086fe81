// Words as shapes, in the game's brush typeface. The outlines come straight from the font file that the build found,
// so they do not depend on which fonts a machine has set up.
#pragma once

#include "tools/art/paint/Shape.h"

#include <string_view>

namespace art {

/// One line of ASCII text whose baseline starts at the origin. `tracking` is added between letters, as a share of
/// `size`. Throws `std::runtime_error` when the font cannot be read.
Shape lettering(std::string_view text, double size, double tracking = 0);

/// The shape in the middle of `area`, as large as fits without changing its proportions.
Shape fitted(const Shape& shape, const Bounds& area);

} // namespace art
