// Softens a picture's pixels. Painters reach it through `Canvas::blurred`.
#pragma once

#include <cstdint>
#include <span>

namespace art {

/// Close to a Gaussian blur whose standard deviation is `radius` pixels. The edge pixels count as going on for ever.
void blur(std::span<std::uint32_t> pixels, int width, double radius);

} // namespace art
