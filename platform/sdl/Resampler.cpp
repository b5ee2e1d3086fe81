#include "platform/sdl/Resampler.h"

#include "platform/sdl/PixelBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <stdexcept>
#include <thread>

// The vector helpers below take and return eight pixels at once, which without AVX would be passed otherwise than with
// it. They are always inlined into the functions built for AVX2, and never called across that boundary; the compiler
// warns of it only once the file is done, so the warning is off for the whole file. For the same reason they cast
// vectors with the compiler's own cast, which is no call, and not with `std::bit_cast`, which an unoptimised build
// calls as a function built without AVX.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {

namespace {

constexpr std::uint32_t FULL_WEIGHT = 256;
/// Bands of the target filled at once, the caller's among them: one for each processor, up to six. Six leave the frame
/// a sixth of the work to wait for, and on a busy machine they wait no longer than three; beyond that the helpers cost
/// more in waking than they spare.
constexpr unsigned MOST_BANDS = 6;
constexpr std::uint32_t RED_AND_BLUE = 0x00FF00FF;
/// Target pixels that a band must have for a helper to fill it. A helper's waking, waiting and cold caches cost about
/// half as much processor time again as the work that it takes, and one thread resamples a whole screen of 2560 by 1440
/// in about a millisecond, well within a frame: so the helpers only share the work of a screen larger than that.
constexpr std::int64_t PIXELS_WORTH_A_HELPER = std::int64_t{2} << 20;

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

/// A channel out of 255 as a weight out of 256, so that full is full and none is none.
std::uint32_t alphaWeight(std::uint32_t alpha) {
    return alpha + (alpha >> 7);
}

/// The tint's channels at bits 0 and 16 of `channels`, as weights out of 256, where a pixel's halves hold them.
std::uint32_t tintWeights(std::uint32_t channels) {
    return alphaWeight(channels & 0xFF) | alphaWeight((channels >> 16) & 0xFF) << 16;
}

/// Each channel of `pixel` times that of the tint, as `tintWeights` gives its red and blue and its alpha and green.
std::uint32_t tinted(std::uint32_t pixel, std::uint32_t redBlue, std::uint32_t alphaGreen) {
    const std::uint32_t rb = (((pixel & RED_AND_BLUE) & 0xFFFF) * (redBlue & 0xFFFF)) >> 8 |
                             ((((pixel & RED_AND_BLUE) >> 16) * (redBlue >> 16)) >> 8) << 16;
    const std::uint32_t ag = (((pixel >> 8) & 0xFF) * (alphaGreen & 0xFFFF)) & 0xFF00;
    const std::uint32_t high = ((((pixel >> 24) & 0xFF) * (alphaGreen >> 16)) & 0xFF00) << 16;
    return rb | ag | high;
}

/// `Lanes` pixels at a time, in the processor's vector registers: four in those that every x86-64 processor has, eight
/// in the wider ones of those that have AVX2. Both do the same sums, so that they give the same pixels.
template <int Lanes>
struct VectorTypes;

template <>
struct VectorTypes<4> {
    using Pixels = std::uint32_t __attribute__((vector_size(16)));
    /// The same pixels as halves of 16 bits, each holding one channel of two: multiplied so, a channel by its weight,
    /// the pixels take one multiplication of 16-bit halves, where products of 32 bits would take several.
    using Halves = std::uint16_t __attribute__((vector_size(16)));
    /// Pairs of neighbouring pixels.
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
};
template <>
struct VectorTypes<8> {
    using Pixels = std::uint32_t __attribute__((vector_size(32)));
    using Halves = std::uint16_t __attribute__((vector_size(32)));
    using Pairs = std::uint64_t __attribute__((vector_size(32)));
};

template <int Lanes>
struct Vectors {
    using Pixels = typename VectorTypes<Lanes>::Pixels;
    using Halves = typename VectorTypes<Lanes>::Halves;
    using Pairs = typename VectorTypes<Lanes>::Pairs;

    static constexpr std::uint16_t LOW_BYTE = 0x00FF;
    static constexpr std::uint16_t HIGH_BYTE = 0xFF00;

    [[gnu::always_inline]] static Pixels load(const std::uint32_t* pixels) {
        Pixels some;
        std::memcpy(&some, pixels, sizeof some);
        return some;
    }
    [[gnu::always_inline]] static void store(std::uint32_t* pixels, Pixels some) {
        std::memcpy(pixels, &some, sizeof some);
    }

    /// The pixels of `pixels` at the columns `at`.
    [[gnu::always_inline]] static Pixels gather(const std::uint32_t* pixels, const int* at) {
        if constexpr (Lanes == 4)
            return Pixels{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
        else
            return Pixels{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]],
                          pixels[at[4]], pixels[at[5]], pixels[at[6]], pixels[at[7]]};
    }

    /// `weights` are each pixel's second pixel, out of 256, as the scalar `mix` takes them.
    [[gnu::always_inline]] static Pixels mix(Pixels first, Pixels second, Pixels weights) {
        // Each weight in both halves of its pixel.
        const auto weight = __builtin_bit_cast(Halves, weights | (weights << 16));
        const Halves keep = static_cast<std::uint16_t>(FULL_WEIGHT) - weight;
        const auto redBlue = (__builtin_bit_cast(Halves, first) & LOW_BYTE) * keep +
                             (__builtin_bit_cast(Halves, second) & LOW_BYTE) * weight;
        const auto alphaGreen =
            (__builtin_bit_cast(Halves, first) >> 8) * keep + (__builtin_bit_cast(Halves, second) >> 8) * weight;
        return __builtin_bit_cast(Pixels, static_cast<Halves>((redBlue >> 8) | (alphaGreen & HIGH_BYTE)));
    }

    /// Each channel of `pixels` times that of the tint, whose red and blue are `redBlue` and whose alpha and green are
    /// `alphaGreen`, each out of 256, in both halves of a pixel.
    [[gnu::always_inline]] static Pixels tinted(Pixels pixels, Pixels redBlue, Pixels alphaGreen) {
        const auto halves = __builtin_bit_cast(Halves, pixels);
        const auto rb = ((halves & LOW_BYTE) * __builtin_bit_cast(Halves, redBlue)) >> 8;
        const auto ag = ((halves >> 8) * __builtin_bit_cast(Halves, alphaGreen)) & HIGH_BYTE;
        return __builtin_bit_cast(Pixels, static_cast<Halves>(rb | ag));
    }

    /// Lays `count` resampled pixels on the target's: tinted, if `isTinted`, and over them by their alpha, if
    /// `isBlended`, or in their place.
    [[gnu::always_inline]] static void lay(const std::uint32_t* pixels, std::uint32_t* out, std::size_t count,
                                           std::uint32_t tint, bool isTinted, bool isBlended) {
        const std::uint32_t redBlue = tintWeights(tint);
        const std::uint32_t alphaGreen = tintWeights(tint >> 8);
        std::size_t x = 0;
        for (; x + Lanes <= count; x += Lanes) {
            Pixels some = load(pixels + x);
            if (isTinted)
                some = tinted(some, Pixels{} + redBlue, Pixels{} + alphaGreen);
            if (isBlended)
                some = mix(load(out + x), some, alphaWeights(some >> 24));
            store(out + x, some);
        }
        for (; x < count; ++x) {
            std::uint32_t pixel = pixels[x];
            if (isTinted)
                pixel = platform::tinted(pixel, redBlue, alphaGreen);
            out[x] = isBlended ? platform::mix(out[x], pixel, alphaWeight(pixel >> 24)) : pixel;
        }
    }

    [[gnu::always_inline]] static Pixels alphaWeights(Pixels alpha) { return alpha + (alpha >> 7); }

    [[gnu::always_inline]] static void mixRows(const std::uint32_t* first, const std::uint32_t* second,
                                               std::uint32_t weight, std::uint32_t* out, std::size_t count) {
        std::size_t x = 0;
        for (; x + Lanes <= count; x += Lanes)
            store(out + x, mix(load(first + x), load(second + x), Pixels{} + weight));
        for (; x < count; ++x)
            out[x] = platform::mix(first[x], second[x], weight);
    }

    /// Each of `count` target pixels mixes the source pixel of its column with that of its next column, by its weight.
    /// The first `beforeTheEdge` have their next column right beside their own.
    [[gnu::always_inline]] static void mixAcross(const std::uint32_t* pixels, const int* columns,
                                                 const int* nextColumns, const std::uint32_t* weights,
                                                 std::size_t beforeTheEdge, std::size_t count, std::uint32_t* out) {
        std::size_t x = 0;
        // Each left pixel with its right neighbour, the two read at once, up to the source's right edge.
        for (; x + Lanes <= beforeTheEdge; x += Lanes) {
            const int* at = columns + x;
            const auto pair = [&](int index) {
                std::uint64_t both = 0;
                std::memcpy(&both, pixels + at[index], sizeof both);
                return both;
            };
            // Built whole, where setting one lane at a time would pass each through memory.
            Pairs first;
            Pairs second;
            if constexpr (Lanes == 4) {
                first = Pairs{pair(0), pair(1)};
                second = Pairs{pair(2), pair(3)};
            } else {
                first = Pairs{pair(0), pair(1), pair(2), pair(3)};
                second = Pairs{pair(4), pair(5), pair(6), pair(7)};
            }
            const auto firsts = __builtin_bit_cast(Pixels, first);
            const auto seconds = __builtin_bit_cast(Pixels, second);
            Pixels left;
            Pixels right;
            if constexpr (Lanes == 4) {
                left = __builtin_shufflevector(firsts, seconds, 0, 2, 4, 6);
                right = __builtin_shufflevector(firsts, seconds, 1, 3, 5, 7);
            } else {
                left = __builtin_shufflevector(firsts, seconds, 0, 2, 4, 6, 8, 10, 12, 14);
                right = __builtin_shufflevector(firsts, seconds, 1, 3, 5, 7, 9, 11, 13, 15);
            }
            store(out + x, mix(left, right, load(weights + x)));
        }
        for (; x + Lanes <= count; x += Lanes) {
            store(out + x, mix(gather(pixels, columns + x), gather(pixels, nextColumns + x), load(weights + x)));
        }
        for (; x < count; ++x)
            out[x] = platform::mix(pixels[columns[x]], pixels[nextColumns[x]], weights[x]);
    }
};

using Narrow = Vectors<4>;
using Wide = Vectors<8>;

[[gnu::target("avx2")]] void mixRowsWide(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t weight,
                                         std::uint32_t* out, std::size_t count) {
    Wide::mixRows(first, second, weight, out, count);
}

[[gnu::target("avx2")]] void layWide(const std::uint32_t* pixels, std::uint32_t* out, std::size_t count,
                                     std::uint32_t tint, bool isTinted, bool isBlended) {
    Wide::lay(pixels, out, count, tint, isTinted, isBlended);
}

[[gnu::target("avx2")]] void mixAcrossWide(const std::uint32_t* pixels, const int* columns, const int* nextColumns,
                                           const std::uint32_t* weights, std::size_t beforeTheEdge, std::size_t count,
                                           std::uint32_t* out) {
    Wide::mixAcross(pixels, columns, nextColumns, weights, beforeTheEdge, count, out);
}

void mixRows(bool isWide, const std::uint32_t* first, const std::uint32_t* second, std::uint32_t weight,
             std::uint32_t* out, std::size_t count) {
    if (isWide)
        mixRowsWide(first, second, weight, out, count);
    else
        Narrow::mixRows(first, second, weight, out, count);
}

/// Lays `count` resampled pixels on the target's, as `blending` says.
void lay(bool isWide, const std::uint32_t* pixels, std::uint32_t* out, std::size_t count, const Blending& blending) {
    const bool isTinted = blending.tint != Blending{}.tint;
    if (isWide)
        layWide(pixels, out, count, blending.tint, isTinted, blending.isBlended);
    else
        Narrow::lay(pixels, out, count, blending.tint, isTinted, blending.isBlended);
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

bool Resampler::hasEightLanes() {
    // Asked once: the processor does not change under the program.
    static const bool hasThem = __builtin_cpu_supports("avx2");
    return hasThem;
}

Resampler::Resampler(Lanes lanes)
    : _mIsWide(lanes == Lanes::Eight || (lanes == Lanes::ForThisProcessor && hasEightLanes())),
      _mBands(bandsForThisMachine()), _mHelped(_mBands.size() - 1), _mHelpers(static_cast<int>(_mBands.size()) - 1) {
    if (_mIsWide && !hasEightLanes())
        throw std::invalid_argument("This processor cannot mix eight pixels at once");
}

void Resampler::resample(const SourcePixels& source, const TargetPixels& target, const PixelBox& area, Vec2 step,
                         Vec2 offset, Blending blending) {
    Sampling& sampling = _mSampling;
    const int width = source.width;
    sample(area.width(), width, step.x, offset.x, sampling.columns, sampling.columnWeights);
    sample(area.height(), source.height, step.y, offset.y, sampling.rows, sampling.rowWeights);
    // A one pixel wide source has no right neighbour to read, even at no weight.
    sampling.nextColumns.resize(sampling.columns.size());
    std::ranges::transform(sampling.columns, sampling.nextColumns.begin(),
                           [width](int column) { return std::min(column + 1, width - 1); });
    // Unmirrored, the columns only grow, so those held at the right edge come last. Mirrored, they come first.
    sampling.columnsBeforeTheEdge =
        step.x < 0 ? 0
                   : static_cast<std::size_t>(
                         std::ranges::find_if(sampling.columns, [width](int column) { return column + 1 >= width; }) -
                         sampling.columns.begin());

    for (Band& band : _mBands)
        for (Row& row : band.rows)
            row.sourceRow = -1;
    const Call call{source, target, area, blending, sampling};
    // A helper costs more in waking than it spares on a small target.
    const std::size_t bands =
        std::clamp<std::size_t>(static_cast<std::size_t>(area.area() / PIXELS_WORTH_A_HELPER), 1, _mBands.size());
    const auto rows = static_cast<std::size_t>(area.height());
    const auto fillBand = [this, &call, bands, rows](std::size_t band) {
        fill(call, _mBands[band], static_cast<int>(rows * band / bands), static_cast<int>(rows * (band + 1) / bands));
    };
    for (std::size_t band = 1; band < bands; ++band)
        _mHelped[band - 1] = _mHelpers.run([fillBand, band] { fillBand(band); });
    fillBand(0);
    for (std::size_t band = 1; band < bands; ++band)
        _mHelped[band - 1].get();
}

void Resampler::fill(const Call& call, Band& band, int firstRow, int endRow) const {
    const Sampling& sampling = call.sampling;
    const Blending& blending = call.blending;
    const int lastSourceRow = call.source.height - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const int first = sampling.rows[static_cast<std::size_t>(y)];
        const std::uint32_t weight = sampling.rowWeights[static_cast<std::size_t>(y)];
        // Rows are needed in order, so the two slots take turns.
        const Row& above = filteredAcross(call, first, band.rows[first % 2]);
        const Row& below = filteredAcross(call, std::min(first + 1, lastSourceRow), band.rows[(first + 1) % 2]);
        auto* out =
            reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(call.target.pixels) +
                                             static_cast<std::ptrdiff_t>(call.area.top + y) * call.target.pitch) +
            call.area.left;
        const std::size_t count = above.pixels.size();
        const bool isInPlace = !blending.isBlended && blending.tint == Blending{}.tint;
        if (weight == 0 && isInPlace) {
            std::copy(above.pixels.begin(), above.pixels.end(), out);
        } else if (isInPlace) {
            mixRows(_mIsWide, above.pixels.data(), below.pixels.data(), weight, out, count);
        } else if (weight == 0) {
            lay(_mIsWide, above.pixels.data(), out, count, blending);
        } else {
            band.mixed.resize(count);
            mixRows(_mIsWide, above.pixels.data(), below.pixels.data(), weight, band.mixed.data(), count);
            lay(_mIsWide, band.mixed.data(), out, count, blending);
        }
    }
}

const Resampler::Row& Resampler::filteredAcross(const Call& call, int sourceRow, Row& slot) const {
    if (slot.sourceRow == sourceRow)
        return slot;
    const Sampling& sampling = call.sampling;
    slot.sourceRow = sourceRow;
    slot.pixels.resize(sampling.columns.size());
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(call.source.pixels) +
                                               static_cast<std::ptrdiff_t>(sourceRow) * call.source.pitch);
    if (_mIsWide)
        mixAcrossWide(pixels, sampling.columns.data(), sampling.nextColumns.data(), sampling.columnWeights.data(),
                      sampling.columnsBeforeTheEdge, sampling.columns.size(), slot.pixels.data());
    else
        Narrow::mixAcross(pixels, sampling.columns.data(), sampling.nextColumns.data(), sampling.columnWeights.data(),
                          sampling.columnsBeforeTheEdge, sampling.columns.size(), slot.pixels.data());
    return slot;
}

} // namespace platform
