#include "tools/playtest/ShotComparison.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace playtest {

namespace {

constexpr int CHANNELS = 3;

/// The darkest and the brightest of each channel, as far as the pixels around each go.
struct Range {
    std::vector<std::uint8_t> low;
    std::vector<std::uint8_t> high;
};

/// Over the nine pixels round each: along the rows, then down the columns.
Range rangeAround(const Shot& shot) {
    const std::size_t row = std::size_t{1} * CHANNELS * shot.width;
    Range along{std::vector<std::uint8_t>(shot.rgb.size()), std::vector<std::uint8_t>(shot.rgb.size())};
    for (std::size_t first = 0; first < shot.rgb.size(); first += row)
        for (std::size_t at = first; at < first + row; ++at) {
            const std::size_t left = at >= first + CHANNELS ? at - CHANNELS : at;
            const std::size_t right = at + CHANNELS < first + row ? at + CHANNELS : at;
            along.low[at] = std::min({shot.rgb[left], shot.rgb[at], shot.rgb[right]});
            along.high[at] = std::max({shot.rgb[left], shot.rgb[at], shot.rgb[right]});
        }
    Range around{std::vector<std::uint8_t>(shot.rgb.size()), std::vector<std::uint8_t>(shot.rgb.size())};
    for (std::size_t at = 0; at < shot.rgb.size(); ++at) {
        const std::size_t above = at >= row ? at - row : at;
        const std::size_t below = at + row < shot.rgb.size() ? at + row : at;
        around.low[at] = std::min({along.low[above], along.low[at], along.low[below]});
        around.high[at] = std::max({along.high[above], along.high[at], along.high[below]});
    }
    return around;
}

/// Eight-connected runs of pixels whose left-over passes STROKE_LEFT_OVER.
std::vector<Stroke> strokesIn(const std::vector<std::uint8_t>& leftOver, int width, int height) {
    std::vector<bool> seen(leftOver.size());
    std::vector<std::pair<int, int>> toVisit;
    std::vector<Stroke> strokes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t first = std::size_t{1} * y * width + x;
            if (seen[first] || leftOver[first] <= STROKE_LEFT_OVER)
                continue;
            Stroke stroke{.box = {x, y, x + 1, y + 1}};
            seen[first] = true;
            toVisit.assign(1, {x, y});
            while (!toVisit.empty()) {
                const auto [px, py] = toVisit.back();
                toVisit.pop_back();
                const int value = leftOver[std::size_t{1} * py * width + px];
                ++stroke.pixels;
                stroke.worstLeftOver = std::max(stroke.worstLeftOver, value);
                stroke.box = {std::min(stroke.box.left, px), std::min(stroke.box.top, py),
                              std::max(stroke.box.right, px + 1), std::max(stroke.box.bottom, py + 1)};
                for (int ny = std::max(py - 1, 0); ny <= std::min(py + 1, height - 1); ++ny)
                    for (int nx = std::max(px - 1, 0); nx <= std::min(px + 1, width - 1); ++nx) {
                        const std::size_t near = std::size_t{1} * ny * width + nx;
                        if (!seen[near] && leftOver[near] > STROKE_LEFT_OVER) {
                            seen[near] = true;
                            toVisit.emplace_back(nx, ny);
                        }
                    }
            }
            if (stroke.pixels >= STROKE_PIXELS)
                strokes.push_back(stroke);
        }
    std::ranges::sort(strokes, std::greater{}, &Stroke::pixels);
    return strokes;
}

/// The square of SQUARE_SIDE pixels with the highest mean of `values`, row by row, wherever that passes `least`.
template <class Value>
std::optional<Square> highestSquareIn(const std::vector<Value>& values, int width, int height, double least) {
    // Sums of everything above and to the left, with a row and a column of zeros before the first.
    std::vector<std::int64_t> sums(std::size_t{1} * (width + 1) * (height + 1));
    const auto sum = [&](int x, int y) -> std::int64_t& { return sums[std::size_t{1} * y * (width + 1) + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum(x + 1, y + 1) = values[std::size_t{1} * y * width + x] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    std::optional<Square> highest;
    for (int y = 0; y + SQUARE_SIDE <= height; ++y)
        for (int x = 0; x + SQUARE_SIDE <= width; ++x) {
            const std::int64_t inside =
                sum(x + SQUARE_SIDE, y + SQUARE_SIDE) - sum(x, y + SQUARE_SIDE) - sum(x + SQUARE_SIDE, y) + sum(x, y);
            const double mean = static_cast<double>(inside) / (SQUARE_SIDE * SQUARE_SIDE);
            if (mean > least && (!highest || mean > highest->meanLeftOver))
                highest = Square{x, y, mean};
        }
    return highest;
}

/// Of each pixel, row by row: how much the picture changes, in its worst channel, from it to the pixel `span` below it
/// (between rows) or `span` to its right (between columns); nought where that lies beyond the picture.
std::vector<int> changesOf(const Shot& shot, bool isBetweenRows, int span) {
    std::vector<int> changes(std::size_t{1} * shot.width * shot.height);
    const int height = isBetweenRows ? shot.height - span : shot.height;
    const int width = isBetweenRows ? shot.width : shot.width - span;
    const std::size_t offset = (isBetweenRows ? std::size_t{1} * span * shot.width : span) * CHANNELS;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t pixel = std::size_t{1} * y * shot.width + x;
            const std::uint8_t* here = &shot.rgb[pixel * CHANNELS];
            int worst = 0;
            for (int channel = 0; channel < CHANNELS; ++channel)
                worst = std::max(worst, std::abs(here[offset + channel] - here[channel]));
            changes[pixel] = worst;
        }
    return changes;
}

/// What the seams and the detail of a picture are found from, each of a pixel, row by row.
struct Changes {
    std::array<std::vector<int>, RAMP_SPAN + 1> rows;    ///< By the span, from each pixel to the one that many below.
    std::array<std::vector<int>, RAMP_SPAN + 1> columns; ///< To the one that many to its right.

    explicit Changes(const Shot& shot) {
        for (int span = 1; span <= RAMP_SPAN; ++span) {
            rows[span] = changesOf(shot, true, span);
            columns[span] = changesOf(shot, false, span);
        }
    }
    const std::vector<int>& of(bool isBetweenRows, int span) const {
        return isBetweenRows ? rows[span] : columns[span];
    }
};

/// Of `values`, a picture `width` wide, row by row: the largest within SEAM_REACH pixels each way.
std::vector<int> largestWithinReach(const std::vector<int>& values, int width) {
    const int height = static_cast<int>(values.size() / width);
    std::vector<int> along(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = &values[std::size_t{1} * y * width];
        for (int x = 0; x < width; ++x) {
            int most = 0;
            for (int near = std::max(x - SEAM_REACH, 0); near <= std::min(x + SEAM_REACH, width - 1); ++near)
                most = std::max(most, row[near]);
            along[std::size_t{1} * y * width + x] = most;
        }
    }
    std::vector<int> around(values.size());
    for (int y = 0; y < height; ++y)
        for (int near = std::max(y - SEAM_REACH, 0); near <= std::min(y + SEAM_REACH, height - 1); ++near)
            for (int x = 0; x < width; ++x) {
                const std::size_t here = std::size_t{1} * y * width + x;
                around[here] = std::max(around[here], along[std::size_t{1} * near * width + x]);
            }
    return around;
}

/// Of OpenGL's picture, as `Changes::of`, and then of the largest of those within SEAM_REACH pixels: how large a change
/// OpenGL has near each. A step between neighbours may be blurred over two pixels, so for it the change over two, from
/// the pixel before or from the pixel itself, counts too.
std::vector<int> nearStepsOf(const Changes& opengl, bool isBetweenRows, int span, int width) {
    std::vector<int> across = opengl.of(isBetweenRows, span);
    if (span == 1) {
        const std::vector<int>& overTwo = opengl.of(isBetweenRows, 2);
        const std::size_t before = isBetweenRows ? width : 1;
        for (std::size_t pixel = 0; pixel < across.size(); ++pixel) {
            const bool isFirst = isBetweenRows ? pixel < before : pixel % width == 0;
            across[pixel] = std::max({across[pixel], overTwo[pixel], isFirst ? 0 : overTwo[pixel - before]});
        }
    }
    return largestWithinReach(across, width);
}

/// Of steps between neighbours where `span` is 1, and of squeezed ramps where it is RAMP_SPAN; each run along a line
/// in the order of the lines and then of the places along them.
void addSeams(const Changes& software, const Changes& opengl, bool isBetweenRows, int span, int width,
              std::vector<Seam>& seams) {
    const std::vector<int>& steps = software.of(isBetweenRows, span);
    const std::vector<int> openglSteps = nearStepsOf(opengl, isBetweenRows, span, width);
    const int height = static_cast<int>(steps.size() / width);
    const int least = span == 1 ? SEAM_STEP : RAMP_STEP;
    const double share = span == 1 ? SEAM_SHARE : RAMP_SHARE;
    // A run open on each line, read row by row.
    std::vector<Seam> open(isBetweenRows ? height : width,
                           Seam{.isBetweenRows = isBetweenRows, .span = span, .from = -1, .to = -1});
    std::vector<Seam> found;
    const auto close = [&](Seam& seam, int end) {
        seam.to = end;
        if (seam.length() >= SEAM_LENGTH)
            found.push_back(seam);
        seam.worstStep = 0;
        seam.to = seam.from = -1;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t pixel = std::size_t{1} * y * width + x;
            const int line = isBetweenRows ? y : x;
            const int place = isBetweenRows ? x : y;
            Seam& seam = open[line];
            if (steps[pixel] < least || openglSteps[pixel] >= share * steps[pixel]) {
                if (seam.from >= 0)
                    close(seam, place);
                continue;
            }
            if (seam.from < 0) {
                seam.line = line;
                seam.from = place;
            }
            if (steps[pixel] > seam.worstStep) {
                seam.worstStep = steps[pixel];
                seam.openglStep = openglSteps[pixel];
            }
        }
    for (Seam& seam : open)
        if (seam.from >= 0)
            close(seam, isBetweenRows ? width : height);
    std::ranges::sort(found, [](const Seam& one, const Seam& other) {
        return std::pair(one.line, one.from) < std::pair(other.line, other.from);
    });
    seams.insert(seams.end(), found.begin(), found.end());
}

std::vector<Seam> seamsOf(const Changes& software, const Changes& opengl, int width) {
    std::vector<Seam> seams;
    for (const int span : {1, RAMP_SPAN})
        for (const bool isBetweenRows : {true, false})
            addSeams(software, opengl, isBetweenRows, span, width, seams);
    std::ranges::stable_sort(seams, std::greater{}, &Seam::length);
    return seams;
}

/// Where OpenGL's picture has the most more detail than the software picture's: of each pixel, the change to the
/// pixel on its right plus that to the pixel below it.
std::optional<SoftSquare> softestSquareOf(const Changes& software, const Changes& opengl, int width, int height) {
    std::vector<int> lost(opengl.rows[1].size());
    for (std::size_t pixel = 0; pixel < lost.size(); ++pixel)
        lost[pixel] =
            opengl.rows[1][pixel] + opengl.columns[1][pixel] - software.rows[1][pixel] - software.columns[1][pixel];
    const std::optional<Square> softest = highestSquareIn(lost, width, height, DETAIL_LOST);
    if (!softest)
        return std::nullopt;
    return SoftSquare{softest->left, softest->top, softest->meanLeftOver};
}

void requireTheSameSize(const Shot& one, const Shot& other) {
    if (one.width != other.width || one.height != other.height)
        throw std::invalid_argument("Pictures of different sizes cannot be compared");
}

} // namespace

std::vector<std::uint8_t> leftOver(const Shot& drawn, const Shot& other) {
    requireTheSameSize(drawn, other);
    const Range range = rangeAround(other);
    std::vector<std::uint8_t> result(std::size_t{1} * drawn.width * drawn.height);
    for (std::size_t pixel = 0; pixel < result.size(); ++pixel) {
        int worst = 0;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const std::size_t at = pixel * CHANNELS + channel;
            const int value = drawn.rgb[at];
            worst = std::max({worst, range.low[at] - value, value - range.high[at]});
        }
        result[pixel] = static_cast<std::uint8_t>(worst);
    }
    return result;
}

Mismatch mismatchIn(const std::vector<std::uint8_t>& leftOver, int width, int height) {
    return {strokesIn(leftOver, width, height), highestSquareIn(leftOver, width, height, SQUARE_MEAN_LEFT_OVER)};
}

std::vector<Seam> seamsIn(const Shot& software, const Shot& opengl) {
    requireTheSameSize(software, opengl);
    return seamsOf(Changes(software), Changes(opengl), software.width);
}

std::optional<SoftSquare> softestSquareIn(const Shot& software, const Shot& opengl) {
    requireTheSameSize(software, opengl);
    return softestSquareOf(Changes(software), Changes(opengl), software.width, software.height);
}

Comparison compare(const Shot& software, const Shot& opengl) {
    Comparison comparison{leftOver(software, opengl), leftOver(opengl, software)};
    comparison.adds = mismatchIn(comparison.added, software.width, software.height);
    comparison.loses = mismatchIn(comparison.lost, software.width, software.height);
    const Changes softwareChanges(software);
    const Changes openglChanges(opengl);
    comparison.seams = seamsOf(softwareChanges, openglChanges, software.width);
    comparison.softest = softestSquareOf(softwareChanges, openglChanges, software.width, software.height);
    return comparison;
}

Shot showDifferences(const Shot& software, const Comparison& comparison) {
    Shot shown = software;
    const auto brightness = [](int leftOver) { return static_cast<std::uint8_t>(std::min(255, 64 + 3 * leftOver)); };
    for (std::size_t pixel = 0; pixel < comparison.added.size(); ++pixel) {
        std::uint8_t* rgb = &shown.rgb[pixel * CHANNELS];
        for (int channel = 0; channel < CHANNELS; ++channel)
            rgb[channel] = static_cast<std::uint8_t>(rgb[channel] / 4);
        if (comparison.added[pixel] > 0)
            rgb[0] = brightness(comparison.added[pixel]);
        if (comparison.lost[pixel] > 0)
            rgb[1] = brightness(comparison.lost[pixel]);
    }
    for (const Seam& seam : comparison.seams)
        for (int place = seam.from; place < seam.to; ++place) {
            const int x = seam.isBetweenRows ? place : seam.line;
            const int y = seam.isBetweenRows ? seam.line : place;
            shown.rgb[(std::size_t{1} * y * shown.width + x) * CHANNELS + 2] = 255;
        }
    if (const auto& square = comparison.softest)
        for (int along = 0; along < SQUARE_SIDE; ++along)
            for (const auto& [x, y] : {std::pair(square->left + along, square->top),
                                       std::pair(square->left + along, square->top + SQUARE_SIDE - 1),
                                       std::pair(square->left, square->top + along),
                                       std::pair(square->left + SQUARE_SIDE - 1, square->top + along)})
                std::fill_n(&shown.rgb[(std::size_t{1} * y * shown.width + x) * CHANNELS], CHANNELS, 255);
    return shown;
}

} // namespace playtest
