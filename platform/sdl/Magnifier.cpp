#include "platform/sdl/Magnifier.h"

#include "platform/sdl/PixelBox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <future>
#include <thread>

namespace platform {

namespace {

constexpr std::uint32_t FULL_WEIGHT = 256;
/// Bands of the target filled at once, the caller's among them: one for each processor, up to six. Six leave the frame
/// a sixth of the work to wait for, and on a busy machine they wait no longer than three; beyond that the helpers cost
/// more in waking than they spare.
constexpr unsigned MOST_BANDS = 6;
constexpr std::uint32_t RED_AND_BLUE = 0x00FF00FF;
/// Target pixels that a band must have for a helper to fill it.
constexpr std::int64_t PIXELS_WORTH_A_HELPER = 64 * 1024;

std::size_t bandsForThisMachine() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, MOST_BANDS);
}

/// Mixes two pixels two channels at a time: each channel times a weight of at most 256 still fits in 16 bits.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    const std::uint32_t keep = FULL_WEIGHT - weight;
    const std::uint32_t redBlue = ((first & RED_AND_BLUE) * keep + (second & RED_AND_BLUE) * weight) >> 8;
    const std::uint32_t alphaGreen = ((first >> 8) & RED_AND_BLUE) * keep + ((second >> 8) & RED_AND_BLUE) * weight;
    return (redBlue & RED_AND_BLUE) | (alphaGreen & ~RED_AND_BLUE);
}

/// Four pixels at a time, in the processor's vector registers.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
/// The same four pixels as eight halves of 16 bits, each holding one channel of two: multiplied so, a channel by its
/// weight, the four pixels take one multiplication of 16-bit halves, where products of 32 bits would take several.
using Halves8 = std::uint16_t __attribute__((vector_size(16)));
constexpr std::uint16_t LOW_BYTE = 0x00FF;
constexpr std::uint16_t HIGH_BYTE = 0xFF00;

/// `weights` are each of its four pixels' second pixel, out of 256, as the scalar `mix` takes them.
Pixels4 mix(Pixels4 first, Pixels4 second, Pixels4 weights) {
    // Each weight in both halves of its pixel.
    const auto weight = std::bit_cast<Halves8>(weights | (weights << 16));
    const Halves8 keep = static_cast<std::uint16_t>(FULL_WEIGHT) - weight;
    const auto redBlue =
        (std::bit_cast<Halves8>(first) & LOW_BYTE) * keep + (std::bit_cast<Halves8>(second) & LOW_BYTE) * weight;
    const auto alphaGreen =
        (std::bit_cast<Halves8>(first) >> 8) * keep + (std::bit_cast<Halves8>(second) >> 8) * weight;
    return std::bit_cast<Pixels4>(static_cast<Halves8>((redBlue >> 8) | (alphaGreen & HIGH_BYTE)));
}

/// Two pairs of neighbouring pixels.
using Pairs2 = std::uint64_t __attribute__((vector_size(16)));

Pixels4 load(const std::uint32_t* pixels) {
    Pixels4 four;
    std::memcpy(&four, pixels, sizeof four);
    return four;
}

void mixRows(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t weight, std::uint32_t* out,
             std::size_t count) {
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        const Pixels4 mixed = mix(load(first + x), load(second + x), Pixels4{} + weight);
        std::memcpy(out + x, &mixed, sizeof mixed);
    }
    for (; x < count; ++x)
        out[x] = mix(first[x], second[x], weight);
}

/// Where the centre of each of `count` target pixels falls among `sourceCount` source pixels, `step` of them to a
/// target pixel, the first target pixel beginning `offset` source pixels in: the nearer source pixel on the left or
/// above, and the weight of the next, out of 256. At the last source pixel the weight is 0.
void sample(int count, int sourceCount, double step, double offset, std::vector<int>& firsts,
            std::vector<std::uint32_t>& weights) {
    firsts.resize(static_cast<std::size_t>(count));
    weights.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const double place = std::clamp((index + 0.5) * step + offset - 0.5, 0.0, sourceCount - 1.0);
        const int first = static_cast<int>(place);
        firsts[static_cast<std::size_t>(index)] = first;
        weights[static_cast<std::size_t>(index)] =
            static_cast<std::uint32_t>(std::lround((place - first) * FULL_WEIGHT));
    }
}

} // namespace

Magnifier::Magnifier()
    : _mBands(bandsForThisMachine()), _mHelped(_mBands.size() - 1), _mHelpers(static_cast<int>(_mBands.size()) - 1) {}

void Magnifier::magnify(const std::uint32_t* source, int width, int height, int sourcePitch, std::uint32_t* target,
                        int targetPitch, const PixelBox& area, Vec2 step, Vec2 offset) {
    _mSource = source;
    _mSourcePitch = sourcePitch;
    _mLastSourceRow = height - 1;
    _mTarget = target;
    _mTargetPitch = targetPitch;
    _mTargetLeft = area.left;
    _mTargetTop = area.top;
    _mTargetRows = area.height();
    sample(area.width(), width, step.x, offset.x, _mColumns, _mColumnWeights);
    sample(area.height(), height, step.y, offset.y, _mRows, _mRowWeights);
    // A one pixel wide source has no right neighbour to read, even at no weight.
    _mNextColumns.resize(_mColumns.size());
    std::ranges::transform(_mColumns, _mNextColumns.begin(),
                           [width](int column) { return std::min(column + 1, width - 1); });
    // The columns only grow, so those held at the right edge come last.
    _mColumnsBeforeTheEdge = static_cast<std::size_t>(
        std::ranges::find_if(_mColumns, [width](int column) { return column + 1 >= width; }) - _mColumns.begin());

    for (Band& band : _mBands)
        for (Row& row : band.rows)
            row.sourceRow = -1;
    // A helper costs more in waking than it spares on a small target.
    const std::size_t bands =
        std::clamp<std::size_t>(static_cast<std::size_t>(area.area() / PIXELS_WORTH_A_HELPER), 1, _mBands.size());
    const auto fillBand = [this, bands](std::size_t band) {
        fill(_mBands[band], static_cast<int>(static_cast<std::size_t>(_mTargetRows) * band / bands),
             static_cast<int>(static_cast<std::size_t>(_mTargetRows) * (band + 1) / bands));
    };
    for (std::size_t band = 1; band < bands; ++band)
        _mHelped[band - 1] = _mHelpers.run([fillBand, band] { fillBand(band); });
    fillBand(0);
    for (std::size_t band = 1; band < bands; ++band)
        _mHelped[band - 1].get();
}

void Magnifier::fill(Band& band, int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
        const int first = _mRows[static_cast<std::size_t>(y)];
        const std::uint32_t weight = _mRowWeights[static_cast<std::size_t>(y)];
        // Rows are needed in order, so the two slots take turns.
        const Row& above = filteredAcross(first, band.rows[first % 2]);
        const Row& below = filteredAcross(std::min(first + 1, _mLastSourceRow), band.rows[(first + 1) % 2]);
        auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(_mTarget) +
                                                     static_cast<std::ptrdiff_t>(_mTargetTop + y) * _mTargetPitch) +
                    _mTargetLeft;
        if (weight == 0)
            std::copy(above.pixels.begin(), above.pixels.end(), out);
        else
            mixRows(above.pixels.data(), below.pixels.data(), weight, out, above.pixels.size());
    }
}

const Magnifier::Row& Magnifier::filteredAcross(int sourceRow, Row& slot) const {
    if (slot.sourceRow == sourceRow)
        return slot;
    slot.sourceRow = sourceRow;
    slot.pixels.resize(_mColumns.size());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(_mSource) +
                                                                static_cast<std::ptrdiff_t>(sourceRow) * _mSourcePitch);
    const std::size_t count = _mColumns.size();
    const int* columns = _mColumns.data();
    const int* nextColumns = _mNextColumns.data();
    const std::uint32_t* weights = _mColumnWeights.data();
    std::size_t x = 0;
    // Each left pixel with its right neighbour, the two read at once, up to the source's right edge.
    for (; x + 4 <= _mColumnsBeforeTheEdge; x += 4) {
        const int* at = columns + x;
        const auto pair = [&](int index) {
            std::uint64_t both = 0;
            std::memcpy(&both, pixels + at[index], sizeof both);
            return both;
        };
        const auto first = std::bit_cast<Pixels4>(Pairs2{pair(0), pair(1)});
        const auto second = std::bit_cast<Pixels4>(Pairs2{pair(2), pair(3)});
        const Pixels4 left = __builtin_shuffle(first, second, Pixels4{0, 2, 4, 6});
        const Pixels4 right = __builtin_shuffle(first, second, Pixels4{1, 3, 5, 7});
        const Pixels4 mixed = mix(left, right, load(weights + x));
        std::memcpy(slot.pixels.data() + x, &mixed, sizeof mixed);
    }
    for (; x + 4 <= count; x += 4) {
        const int* at = columns + x;
        const int* next = nextColumns + x;
        const Pixels4 left{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
        const Pixels4 right{pixels[next[0]], pixels[next[1]], pixels[next[2]], pixels[next[3]]};
        const Pixels4 mixed = mix(left, right, load(weights + x));
        std::memcpy(slot.pixels.data() + x, &mixed, sizeof mixed);
    }
    for (; x < count; ++x)
        slot.pixels[x] = mix(pixels[columns[x]], pixels[nextColumns[x]], weights[x]);
    return slot;
}

} // namespace platform
