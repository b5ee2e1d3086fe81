/*
 * Blurs down the columns only, turns the picture on its side, blurs again and turns it back, so
 * that one routine serves both directions. The work is done on a copy, which replaces the caller's
 * pixels at the end. Rows must follow each other without padding, since the height comes from the
 * pixel count.
 */
#include "tools/art/paint/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

/// Three box blurs running are hard to tell from a Gaussian one.
constexpr int PASSES = 3;
constexpr int CHANNELS = 4;

/// Averages each byte with those up to `reach` rows above and below it.
void boxBlurColumns(std::vector<std::uint32_t>& pixels, int width, int reach) {
    const int height = static_cast<int>(pixels.size()) / width;
    const int rowBytes = width * CHANNELS;
    const std::vector<std::uint32_t> source = pixels;
    const auto row = [&](int y) {
        return reinterpret_cast<const unsigned char*>(source.data()) + std::clamp(y, 0, height - 1) * rowBytes;
    };
    std::vector<int> sums(rowBytes);
    // Because row() clamps, the window for row 0 also counts that row once for each of the `reach`
    // rows missing above it.
    for (int y = -reach; y <= reach; ++y)
        std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus{});
    const float weight = 1.0f / static_cast<float>(2 * reach + 1);
    auto* target = reinterpret_cast<unsigned char*>(pixels.data());
    for (int y = 0; y < height; ++y) {
        // With a reach of 2, going on from row 5 to row 6 adds row 8 and drops row 3.
        const unsigned char* entering = row(y + reach + 1);
        const unsigned char* leaving = row(y - reach);
        for (int i = 0; i < rowBytes; ++i) {
            *target++ = static_cast<unsigned char>(static_cast<float>(sums[i]) * weight + 0.5f);
            sums[i] += entering[i] - leaving[i];
        }
    }
}

std::vector<std::uint32_t> transposed(const std::vector<std::uint32_t>& pixels, int width) {
    const int height = static_cast<int>(pixels.size()) / width;
    std::vector<std::uint32_t> result(pixels.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result[x * height + y] = pixels[y * width + x];
    return result;
}

} // namespace

void blur(std::span<std::uint32_t> pixels, int width, double radius) {
    if (pixels.empty())
        return;
    // Three boxes spread by the root of reach * (reach + 1), which is about reach + 0.5: a radius
    // of 4.5 gives 4, and the root of 20 is 4.47.
    const int reach = std::max(1, static_cast<int>(std::lround(radius - 0.5)));
    std::vector<std::uint32_t> work(pixels.begin(), pixels.end());
    for (const int columns : {width, static_cast<int>(pixels.size()) / width}) {
        for (int pass = 0; pass < PASSES; ++pass)
            boxBlurColumns(work, columns, reach);
        work = transposed(work, columns);
    }
    std::ranges::copy(work, pixels.begin());
}

} // namespace art
