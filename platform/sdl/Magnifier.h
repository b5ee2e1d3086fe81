// Magnifies or shrinks a picture of 32-bit pixels with bilinear filtering, as a graphics card samples a texture: each
// target pixel reads the source at its own centre, wherever that falls between the source's pixels. Pixels are mixed
// four at a time, or eight on a processor with AVX2, to the same sums. Bands of a target larger than the largest common
// screens are filled on helper threads at once, so that the frame waits for a fraction of the work; below that, the
// helpers would cost more processor time than they spare. The software renderer's own filtered scaling takes several
// times as long, and can only fit a whole source onto whole pixels. The magnified pixels may take the place of the
// target's, or be tinted and blended over them as the renderer blends a picture.
#pragma once

#include "platform/Geometry.h"
#include "platform/WorkQueue.h"

#include <cstdint>
#include <future>
#include <vector>

namespace platform {

struct PixelBox;

/// How the magnified pixels meet the target's.
struct Blending {
    /// Alpha, red, green and blue, out of 255, laid out as the pixels are: each channel of a magnified pixel is
    /// multiplied by its own.
    std::uint32_t tint = 0xFFFFFFFF;
    /// Laid over the target by their alpha, and not in place of its pixels.
    bool isBlended = false;
};

class Magnifier {
public:
    Magnifier();

    /// Both pictures are rows of so many bytes. The source is `width` by `height`; `area` of the target is filled,
    /// `step` source pixels to a target pixel across and down. The top left corner of the area lies `offset` source
    /// pixels right of and below the source's own; a negative step mirrors it. Beyond its edges the source is held at
    /// its edge pixels. The alpha channel is filtered like the others.
    void magnify(const std::uint32_t* source, int width, int height, int sourcePitch, std::uint32_t* target,
                 int targetPitch, const PixelBox& area, Vec2 step, Vec2 offset = {}, Blending blending = {});

private:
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

    void fill(Band& band, int firstRow, int endRow);
    const Row& filteredAcross(int sourceRow, Row& slot) const;

    // What the frame's magnification reads and writes, shared by the bands.
    const std::uint32_t* _mSource = nullptr;
    int _mSourcePitch = 0;
    int _mLastSourceRow = 0;
    std::uint32_t* _mTarget = nullptr;
    int _mTargetPitch = 0;
    int _mTargetLeft = 0;
    int _mTargetTop = 0;
    int _mTargetRows = 0;
    Blending _mBlending;
    std::vector<int> _mColumns;                 ///< The left source column of each target column.
    std::vector<int> _mNextColumns;             ///< Its right neighbour, or itself at the source's right edge.
    std::size_t _mColumnsBeforeTheEdge = 0;     ///< Target columns whose left source column has a right neighbour.
    std::vector<std::uint32_t> _mColumnWeights; ///< Of its right neighbour, out of 256.
    std::vector<int> _mRows;
    std::vector<std::uint32_t> _mRowWeights;

    std::vector<Band> _mBands;               ///< The first is filled by the caller's thread.
    std::vector<std::future<void>> _mHelped; ///< The others, as the helpers fill them.
    WorkQueue _mHelpers;
};

} // namespace platform
