#include "tools/playtest/ShotComparison.h"

#include <algorithm>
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

/// Widens each pixel's range by its neighbours on a line: `count` lines of `length` pixels, `lineStride` bytes from
/// one line to the next and `step` from one pixel to the next.
Range widened(const Range& range, int count, int length, std::size_t lineStride, std::size_t step) {
    Range wider{std::vector<std::uint8_t>(range.low.size()), std::vector<std::uint8_t>(range.high.size())};
    for (int line = 0; line < count; ++line)
        for (int place = 0; place < length; ++place)
            for (int channel = 0; channel < CHANNELS; ++channel) {
                const auto at = [&](int on) { return line * lineStride + on * step + channel; };
                std::uint8_t low = 255;
                std::uint8_t high = 0;
                for (int near = std::max(place - 1, 0); near <= std::min(place + 1, length - 1); ++near) {
                    low = std::min(low, range.low[at(near)]);
                    high = std::max(high, range.high[at(near)]);
                }
                wider.low[at(place)] = low;
                wider.high[at(place)] = high;
            }
    return wider;
}

/// Over the nine pixels round each: along the rows, then down the columns.
Range rangeAround(const Shot& shot) {
    const std::size_t pixel = CHANNELS;
    const std::size_t row = pixel * shot.width;
    const Range along = widened({shot.rgb, shot.rgb}, shot.height, shot.width, row, pixel);
    return widened(along, shot.width, shot.height, pixel, row);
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

std::optional<Square> worstSquareIn(const std::vector<std::uint8_t>& leftOver, int width, int height) {
    // Sums of everything above and to the left, with a row and a column of zeros before the first.
    std::vector<std::int64_t> sums(std::size_t{1} * (width + 1) * (height + 1));
    const auto sum = [&](int x, int y) -> std::int64_t& { return sums[std::size_t{1} * y * (width + 1) + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            sum(x + 1, y + 1) = leftOver[std::size_t{1} * y * width + x] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    std::optional<Square> worst;
    for (int y = 0; y + SQUARE_SIDE <= height; ++y)
        for (int x = 0; x + SQUARE_SIDE <= width; ++x) {
            const std::int64_t inside =
                sum(x + SQUARE_SIDE, y + SQUARE_SIDE) - sum(x, y + SQUARE_SIDE) - sum(x + SQUARE_SIDE, y) + sum(x, y);
            const double mean = static_cast<double>(inside) / (SQUARE_SIDE * SQUARE_SIDE);
            if (mean > SQUARE_MEAN_LEFT_OVER && (!worst || mean > worst->meanLeftOver))
                worst = Square{x, y, mean};
        }
    return worst;
}

/// The pixels of a picture seen along one of its two ways: lines that steps cross, and places along each line. Between
/// rows a line is a row and a place a column; between columns the other way round.
struct Lines {
    const Shot& shot;
    bool isBetweenRows;

    int count() const { return isBetweenRows ? shot.height : shot.width; }
    int length() const { return isBetweenRows ? shot.width : shot.height; }
    int at(int line, int place, int channel) const {
        const int x = isBetweenRows ? place : line;
        const int y = isBetweenRows ? line : place;
        return shot.rgb[(std::size_t{1} * y * shot.width + x) * CHANNELS + channel];
    }
    /// Of the worst channel, from line `from` to line `to` at one place.
    int change(int from, int to, int place) const {
        int worst = 0;
        for (int channel = 0; channel < CHANNELS; ++channel)
            worst = std::max(worst, std::abs(at(to, place, channel) - at(from, place, channel)));
        return worst;
    }
};

/// For each line but the last and each place along it, as a row of `length` for each line: how much the picture
/// steps from that line to the next.
std::vector<int> stepsOf(const Lines& lines) {
    std::vector<int> steps(std::size_t{1} * std::max(lines.count() - 1, 0) * lines.length());
    for (int line = 0; line + 1 < lines.count(); ++line)
        for (int place = 0; place < lines.length(); ++place)
            steps[std::size_t{1} * line * lines.length() + place] = lines.change(line, line + 1, place);
    return steps;
}

/// Of `values`, as `count` lines of `length`: the largest within SEAM_REACH places along each line, or within
/// SEAM_REACH lines across them.
std::vector<int> largestWithinReach(const std::vector<int>& values, int count, int length, bool isAlongLines) {
    const int extent = isAlongLines ? length : count;
    const std::ptrdiff_t stride = isAlongLines ? 1 : length;
    std::vector<int> largest(values.size());
    for (int line = 0; line < count; ++line)
        for (int place = 0; place < length; ++place) {
            const std::size_t here = std::size_t{1} * line * length + place;
            const int at = isAlongLines ? place : line;
            int most = 0;
            for (int near = std::max(at - SEAM_REACH, 0); near <= std::min(at + SEAM_REACH, extent - 1); ++near)
                most = std::max(most, values[here + (near - at) * stride]);
            largest[here] = most;
        }
    return largest;
}

/// As `stepsOf`, but of the largest change across each step over one pixel or two, and then of the largest of those
/// within SEAM_REACH lines and places: how large a step OpenGL has near each.
std::vector<int> nearStepsOf(const Lines& lines) {
    const int count = std::max(lines.count() - 1, 0);
    const int length = lines.length();
    std::vector<int> across(std::size_t{1} * count * length);
    for (int line = 0; line < count; ++line)
        for (int place = 0; place < length; ++place) {
            int change = lines.change(line, line + 1, place);
            if (line > 0)
                change = std::max(change, lines.change(line - 1, line + 1, place));
            if (line + 2 < lines.count())
                change = std::max(change, lines.change(line, line + 2, place));
            across[std::size_t{1} * line * length + place] = change;
        }
    return largestWithinReach(largestWithinReach(across, count, length, true), count, length, false);
}

void addSeams(const Shot& software, const Shot& opengl, bool isBetweenRows, std::vector<Seam>& seams) {
    const Lines drawn{software, isBetweenRows};
    const std::vector<int> steps = stepsOf(drawn);
    const std::vector<int> openglSteps = nearStepsOf({opengl, isBetweenRows});
    const int length = drawn.length();
    const auto isSeam = [&](std::size_t at) {
        return steps[at] >= SEAM_STEP && openglSteps[at] < SEAM_SHARE * steps[at];
    };
    for (int line = 0; line + 1 < drawn.count(); ++line) {
        const std::size_t row = std::size_t{1} * line * length;
        for (int place = 0; place < length;) {
            if (!isSeam(row + place)) {
                ++place;
                continue;
            }
            Seam seam{.isBetweenRows = isBetweenRows, .line = line, .from = place};
            for (; place < length && isSeam(row + place); ++place)
                if (steps[row + place] > seam.worstStep) {
                    seam.worstStep = steps[row + place];
                    seam.openglStep = openglSteps[row + place];
                }
            seam.to = place;
            if (seam.length() >= SEAM_LENGTH)
                seams.push_back(seam);
        }
    }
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
    return {strokesIn(leftOver, width, height), worstSquareIn(leftOver, width, height)};
}

std::vector<Seam> seamsIn(const Shot& software, const Shot& opengl) {
    requireTheSameSize(software, opengl);
    std::vector<Seam> seams;
    addSeams(software, opengl, true, seams);
    addSeams(software, opengl, false, seams);
    std::ranges::stable_sort(seams, std::greater{}, &Seam::length);
    return seams;
}

Comparison compare(const Shot& software, const Shot& opengl) {
    Comparison comparison{leftOver(software, opengl), leftOver(opengl, software)};
    comparison.adds = mismatchIn(comparison.added, software.width, software.height);
    comparison.loses = mismatchIn(comparison.lost, software.width, software.height);
    comparison.seams = seamsIn(software, opengl);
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
    return shown;
}

} // namespace playtest
