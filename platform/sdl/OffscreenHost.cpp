/*
 * Puts SDL graphics with an offscreen window behind a headless host, so that frames can be drawn,
 * sampled and saved. Single pixels and whole pictures are both read back from that window.
 */
#include "platform/sdl/OffscreenHost.h"

#include "config.h"
#include "platform/sdl/SdlGraphics.h"

#include <SDL_image.h>

namespace platform {

OffscreenHost::OffscreenHost(HeadlessOptions options, int pixelWidth, int pixelHeight, DrawingPath path,
                             const std::filesystem::path& assets)
    : HeadlessHost(std::move(options),
                   std::make_unique<SdlGraphics>(
                       WindowOptions{.width = pixelWidth, .height = pixelHeight, .isOffscreen = true, .path = path},
                       config::SIDE_BLEED, assets)) {}

// The cast relies on the constructor having handed the base class an SdlGraphics.
SdlGraphics& OffscreenHost::sdlGraphics() {
    return static_cast<SdlGraphics&>(graphics());
}

void OffscreenHost::draw() {
    sdlGraphics().draw(platform());
    // The driver puts off its work until somebody looks.
    pixel(0, 0);
}

void OffscreenHost::saveScreenshot(const std::filesystem::path& file) {
    // Drawing first makes the file show the tree as it is now, not as it was at the last draw.
    draw();
    const Window& window = sdlGraphics().window();
    const Vec2 size = window.pixelSize();
    const SurfacePtr frame = window.readPixels({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    if (IMG_SavePNG(frame.get(), file.c_str()) != 0)
        throw sdlError("write " + file.string());
}

Color OffscreenHost::pixel(int x, int y) {
    const SurfacePtr read = sdlGraphics().window().readPixels({x, y, 1, 1});
    // The first three bytes are taken as red, green and blue, and scaled so that 255 becomes 1 and
    // 51 becomes 0.2.
    const auto* channels = static_cast<const std::uint8_t*>(read->pixels);
    return {channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0};
}

std::string OffscreenHost::rendererName() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&sdlGraphics().window().renderer(), &info) != 0)
        throw sdlError("ask what draws");
    return info.name;
}

const Counters& OffscreenHost::counters() {
    return sdlGraphics().counters();
}

} // namespace platform
