/*
 * Saving turns cairo's premultiplied pixels into plain RGBA, lends colour to the clear pixels
 * beside painted ones, and hands the buffer to libpng. Bleeding has to follow the conversion,
 * because premultiplied clear pixels cannot hold a colour.
 */
#include "tools/art/paint/Png.h"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace art {
namespace {

// The order of the members is the byte order of `PNG_FORMAT_RGBA`, since the array is passed to
// libpng as it is.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

Pixel unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a channel of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(std::min(255u, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Gives each clear pixel the colour of a painted neighbour. Left black, it would darken the edge of a scaled sprite.
void bleedColours(std::vector<Pixel>& pixels, std::ptrdiff_t width) {
    const std::ptrdiff_t count = std::ssize(pixels);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        if (pixels[i].alpha != 0)
            continue;
        // A filled pixel keeps alpha 0 and so never serves as a source itself, which stops the
        // colour from creeping further. Where several neighbours are painted, the last in this
        // list wins.
        for (const std::ptrdiff_t other : {i - width, i + width, i - 1, i + 1})
            if (other >= 0 && other < count && pixels[other].alpha != 0)
                pixels[i] = {pixels[other].red, pixels[other].green, pixels[other].blue, 0};
    }
}

} // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& file) {
    std::vector<Pixel> pixels(canvas.pixels().size());
    std::ranges::transform(canvas.pixels(), pixels.begin(), unpremultiplied);
    bleedColours(pixels, canvas.width());

    // A bare file name has an empty parent path, which must not be passed to `create_directories`.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(canvas.width()),
                    .height = static_cast<png_uint_32>(canvas.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

} // namespace art
