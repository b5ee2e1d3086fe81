// Resamples a picture of 32-bit pixels onto others with bilinear filtering, larger or smaller, as a graphics card
// samples a texture: each target pixel reads the source at its own centre, wherever that falls between the source's
// pixels. Pixels are mixed four at a time, or eight on a processor with AVX2, to the same sums. Bands of a target
// larger than the largest common screens are filled on helper threads at once, so that the frame waits for a fraction
// of the work; below that, the helpers would cost more processor time than they spare. The software renderer's own
// filtered copy takes several times as long, and can only fit a whole source onto whole pixels. The resampled pixels
// may take the place of the target's, or be tinted and blended over them as the renderer blends a picture.
#pragma once

#include "platform/Geometry.h"
#include "platform/WorkQueue.h"

#include <cstdint>
#include <future>
#include <vector>

namespace platform {

struct PixelBox;

/// How the resampled pixels meet the target's.
struct Blending {
    /// Alpha, red, green and blue, out of 255, laid out as the pixels are: each channel of a resampled pixel is
    /// multiplied by its own.
    std::uint32_t tint = 0xFFFFFFFF;
    /// Laid over the target by their alpha, and not in place of its pixels.
    bool isBlended = false;
};

/// Pixels to be read: `width` by `height` of them, in rows of `pitch` bytes.
struct SourcePixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// Pixels to be written, in rows of `pitch` bytes.
struct TargetPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// How many pixels the vector registers mix at once.
enum class Lanes {
    ForThisProcessor, ///< Eight where the processor has AVX2, four on any other.
    Four,
    Eight, ///< Only on a processor with AVX2.
};

class Resampler {
public:
    explicit Resampler(Lanes lanes = Lanes::ForThisProcessor);

    /// Whether this processor can mix eight pixels at once.
    static bool hasEightLanes();

    /// `area` of the target is filled, `step` source pixels to a target pixel across and down. The top left corner of
    /// the area lies `offset` source pixels right of and below the source's own; a negative step mirrors it. Beyond
    /// its edges the source is held at its edge pixels. The alpha channel is filtered like the others.
    void resample(const SourcePixels& source, const TargetPixels& target, const PixelBox& area, Vec2 step,
                  Vec2 offset = {}, Blending blending = {});

private:
    /// Where each target column and row reads the source.
    struct Sampling {
        std::vector<int> columns;                 ///< The left source column of each target column.
        std::vector<int> nextColumns;             ///< Its right neighbour, or itself at the source's right edge.
        std::size_t columnsBeforeTheEdge = 0;     ///< Target columns whose left source column has a right neighbour.
        std::vector<std::uint32_t> columnWeights; ///< Of its right neighbour, out of 256.
        std::vector<int> rows;
        std::vector<std::uint32_t> rowWeights;
    };
    /// What one call reads and writes, shared by its bands.
    struct Call {
        const SourcePixels& source;
        const TargetPixels& target;
        const PixelBox& area;
        const Blending& blending;
        const Sampling& sampling;
    };
    /// Of one source row, filtered across to the target's width.
    struct Row {
        int sourceRow = -1;
        std::vector<std::uint32_t> pixels;
    };
    /// The two source rows that a band of target rows last read.
    struct Band {
        Row rows[2];
        std::vector<std::uint32_t> mixed; ///< A target row, before it is blended.
    };

    void fill(const Call& call, Band& band, int firstRow, int endRow) const;
    const Row& filteredAcross(const Call& call, int sourceRow, Row& slot) const;

    bool _mIsWide;
    Sampling _mSampling;                     ///< Each call's own, kept between calls only for its memory.
    std::vector<Band> _mBands;               ///< The first is filled by the caller's thread.
    std::vector<std::future<void>> _mHelped; ///< The others, as the helpers fill them.
    WorkQueue _mHelpers;
};

} // namespace platform
