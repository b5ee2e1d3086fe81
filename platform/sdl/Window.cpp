#include "platform/sdl/Window.h"

#include <string_view>

namespace platform {

namespace {

constexpr int SMALLEST_WIDTH = 240;
constexpr int SMALLEST_HEIGHT = 160;
constexpr const char* OFFSCREEN_DRIVER = "offscreen";

} // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlError("open a window");

    // SDL falls back on this driver by itself, and the game would then run unseen for ever.
    if (SDL_GetCurrentVideoDriver() == std::string_view(OFFSCREEN_DRIVER) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Unable to open a window: there is no display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : _mVideo(options.isOffscreen) {
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // A window that was not made for OpenGL is closed and opened again by the renderer, with a flicker.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _mWindow.reset(create(SDL_WINDOW_OPENGL));
    if (!_mWindow)
        _mWindow.reset(orThrow(create(0), "open a window"));
    if (!options.isOffscreen)
        SDL_SetWindowMinimumSize(_mWindow.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    const Uint32 flags = options.isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    _mRenderer.reset(orThrow(SDL_CreateRenderer(_mWindow.get(), -1, flags), "draw in the window"));
}

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_mWindow.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Vec2 Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_mRenderer.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

SurfacePtr Window::readPixels(const SDL_Rect& area) const {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 0, SDL_PIXELFORMAT_RGB24));
    if (!pixels ||
        SDL_RenderReadPixels(_mRenderer.get(), &area, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0)
        throw sdlError("read the frame");
    return pixels;
}

} // namespace platform
