#include "tools/playtest/ShotComparison.h"

#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>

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

} // namespace

Shot Shot::read(const std::filesystem::path& png) {
    const platform::SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded)
        throw platform::sdlError("read " + png.string());
    const platform::SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb)
        throw platform::sdlError("read " + png.string());
    Shot shot{rgb->w, rgb->h, std::vector<std::uint8_t>(std::size_t{1} * rgb->w * rgb->h * CHANNELS)};
    const std::size_t rowBytes = std::size_t{1} * rgb->w * CHANNELS;
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&shot.rgb[y * rowBytes], static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch, rowBytes);
    return shot;
}

void Shot::write(const std::filesystem::path& png) const {
    std::vector<std::uint8_t> pixels = rgb;
    const platform::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 24, width * CHANNELS, SDL_PIXELFORMAT_RGB24));
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
        throw platform::sdlError("write " + png.string());
}

std::vector<std::uint8_t> leftOver(const Shot& software, const Shot& opengl) {
    if (software.width != opengl.width || software.height != opengl.height)
        throw std::invalid_argument("Pictures of different sizes cannot be compared");
    const Range range = rangeAround(opengl);
    std::vector<std::uint8_t> result(std::size_t{1} * software.width * software.height);
    for (std::size_t pixel = 0; pixel < result.size(); ++pixel) {
        int worst = 0;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const std::size_t at = pixel * CHANNELS + channel;
            const int value = software.rgb[at];
            worst = std::max({worst, range.low[at] - value, value - range.high[at]});
        }
        result[pixel] = static_cast<std::uint8_t>(worst);
    }
    return result;
}

Mismatch mismatchIn(const std::vector<std::uint8_t>& leftOver, int width, int height) {
    return {strokesIn(leftOver, width, height), worstSquareIn(leftOver, width, height)};
}

Shot showLeftOver(const Shot& software, const std::vector<std::uint8_t>& leftOver) {
    Shot shown = software;
    for (std::size_t pixel = 0; pixel < leftOver.size(); ++pixel) {
        std::uint8_t* rgb = &shown.rgb[pixel * CHANNELS];
        for (int channel = 0; channel < CHANNELS; ++channel)
            rgb[channel] = static_cast<std::uint8_t>(rgb[channel] / 4);
        if (leftOver[pixel] > 0)
            rgb[0] = static_cast<std::uint8_t>(std::min(255, 64 + 3 * leftOver[pixel]));
    }
    return shown;
}

} // namespace playtest
