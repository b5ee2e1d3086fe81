/*
 * Carries pictures between PNG files and a plain array of RGB bytes, with SDL surfaces as the step
 * between.
 */
#include "platform/sdl/Photograph.h"

#include "platform/sdl/Sdl.h"

#include <SDL_image.h>
#include <cstring>

namespace platform {

namespace {

constexpr int CHANNELS = 3;

} // namespace

Photograph Photograph::read(const std::filesystem::path& png) {
    const SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded)
        throw sdlError("read " + png.string());
    // A PNG may load with a palette or an alpha channel; converting gives the copy below a single
    // layout of three bytes a pixel.
    const SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb)
        throw sdlError("read " + png.string());
    Photograph photograph{rgb->w, rgb->h, std::vector<std::uint8_t>(std::size_t{1} * rgb->w * rgb->h * CHANNELS)};
    const std::size_t rowBytes = std::size_t{1} * rgb->w * CHANNELS;
    // Rows are copied singly because a surface may pad them: 5 pixels take 15 bytes, but a pitch
    // of 16.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&photograph.rgb[y * rowBytes], static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    rowBytes);
    return photograph;
}

void Photograph::write(const std::filesystem::path& png) const {
    // The surface borrows this writable copy without owning it, so the copy is declared first and
    // outlives it.
    std::vector<std::uint8_t> pixels = rgb;
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 24, width * CHANNELS, SDL_PIXELFORMAT_RGB24));
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
        throw sdlError("write " + png.string());
}

} // namespace platform
