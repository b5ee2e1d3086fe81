#include "platform/sdl/Magnifier.h"

#include "platform/sdl/PixelBox.h"

#include <algorithm>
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

Pixels4 mix(Pixels4 first, Pixels4 second, Pixels4 weight) {
    const Pixels4 keep = FULL_WEIGHT - weight;
    const Pixels4 redBlue = ((first & RED_AND_BLUE) * keep + (second & RED_AND_BLUE) * weight) >> 8;
    const Pixels4 alphaGreen = ((first >> 8) & RED_AND_BLUE) * keep + ((second >> 8) & RED_AND_BLUE) * weight;
    return (redBlue & RED_AND_BLUE) | (alphaGreen & ~RED_AND_BLUE);
}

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

/// Where the centre of each of `count` target pixels falls among `sourceCount` source pixels: the nearer source pixel
/// on the left or above, and the weight of the next, out of 256.
void sample(int count, int sourceCount, std::vector<int>& firsts, std::vector<std::uint32_t>& weights) {
    firsts.resize(static_cast<std::size_t>(count));
    weights.resize(static_cast<std::size_t>(count));
    const double step = static_cast<double>(sourceCount) / count;
    for (int index = 0; index < count; ++index) {
        const double place = std::clamp((index + 0.5) * step - 0.5, 0.0, sourceCount - 1.0);
        const int first = std::min(static_cast<int>(place), std::max(sourceCount - 2, 0));
        firsts[static_cast<std::size_t>(index)] = first;
        weights[static_cast<std::size_t>(index)] =
            sourceCount > 1 ? static_cast<std::uint32_t>(std::lround((place - first) * FULL_WEIGHT)) : 0;
    }
}

} // namespace

Magnifier::Magnifier()
    : _mBands(bandsForThisMachine()), _mHelped(_mBands.size() - 1), _mHelpers(static_cast<int>(_mBands.size()) - 1) {}

void Magnifier::magnify(const std::uint32_t* source, int width, int height, int sourcePitch, std::uint32_t* target,
                        int targetPitch, const PixelBox& area) {
    _mSource = source;
    _mSourcePitch = sourcePitch;
    _mLastSourceRow = height - 1;
    _mTarget = target;
    _mTargetPitch = targetPitch;
    _mTargetLeft = area.left;
    _mTargetTop = area.top;
    _mTargetRows = area.height();
    sample(area.width(), width, _mColumns, _mColumnWeights);
    sample(area.height(), height, _mRows, _mRowWeights);

    for (Band& band : _mBands)
        for (Row& row : band.rows)
            row.sourceRow = -1;
    const auto fillBand = [this](std::size_t band) {
        const int bands = static_cast<int>(_mBands.size());
        const int index = static_cast<int>(band);
        fill(_mBands[band], _mTargetRows * index / bands, _mTargetRows * (index + 1) / bands);
    };
    for (std::size_t band = 1; band < _mBands.size(); ++band)
        _mHelped[band - 1] = _mHelpers.run([fillBand, band] { fillBand(band); });
    fillBand(0);
    for (std::future<void>& band : _mHelped)
        band.get();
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
    const std::uint32_t* weights = _mColumnWeights.data();
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        const int* at = columns + x;
        const Pixels4 left{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
        const Pixels4 right{pixels[at[0] + 1], pixels[at[1] + 1], pixels[at[2] + 1], pixels[at[3] + 1]};
        const Pixels4 mixed = mix(left, right, load(weights + x));
        std::memcpy(slot.pixels.data() + x, &mixed, sizeof mixed);
    }
    for (; x < count; ++x)
        slot.pixels[x] = mix(pixels[columns[x]], pixels[columns[x] + 1], weights[x]);
    return slot;
}

} // namespace platform
