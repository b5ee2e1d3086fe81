#include "platform/sdl/Window.h"

#include "platform/sdl/Bitmap.h"
#include "platform/sdl/Desktop.h"

#include <SDL_opengl.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace platform {

namespace {

constexpr int SMALLEST_WIDTH = 240;
constexpr int SMALLEST_HEIGHT = 160;
constexpr const char* OFFSCREEN_DRIVER = "offscreen";
constexpr const char* SOFTWARE_DRIVER = "software";
/// How long a display that is named, but hangs up or cannot be reached, is asked again, and how often.
constexpr std::chrono::milliseconds DISPLAY_PATIENCE{2000};
constexpr std::chrono::milliseconds DISPLAY_ASKING_STEP{50};
/// Of the pixel that the check draws: any colour that a new window would not show.
constexpr SDL_Color PROBE_COLOUR{0x12, 0x9A, 0x5C, SDL_ALPHA_OPAQUE};

void chooseVideoDriver(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
}

/// What OpenGL's driver calls its renderer, from a hidden window; empty where there is no OpenGL.
std::string openGlRenderer(bool isOffscreen) {
    chooseVideoDriver(isOffscreen);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return "";
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window))
        return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* renderer = getString ? getString(GL_RENDERER) : nullptr;
    return renderer ? reinterpret_cast<const char*>(renderer) : "";
}

/// Draws a pixel into the new window's corner with `renderer`, and answers whether it landed in the window's surface,
/// in 32-bit pixels laid out as the pictures' texels. The renderer is left as it was made; the pixel stays until the
/// first frame is drawn.
bool drawsIntoTheWindowsSurface(SDL_Renderer& renderer) {
    SDL_Window* const window = SDL_RenderGetWindow(&renderer);
    if (!window || SDL_BYTESPERPIXEL(SDL_GetWindowPixelFormat(window)) != sizeof(std::uint32_t))
        return false;
    SDL_RendererInfo info{};
    // Asking another renderer's window for its surface would make one that it does not draw on.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    SDL_Surface* const screen = SDL_GetWindowSurface(window);
    SDL_PixelFormat* const texels = SDL_AllocFormat(TEXTURE_FORMAT);
    const bool isLaidOutAsTexels = screen && texels && screen->format->BytesPerPixel == sizeof(std::uint32_t) &&
                                   screen->format->Rmask == texels->Rmask && screen->format->Gmask == texels->Gmask &&
                                   screen->format->Bmask == texels->Bmask;
    SDL_FreeFormat(texels);
    if (!isLaidOutAsTexels)
        return false;
    SDL_Color colour{};
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(&renderer, &colour.r, &colour.g, &colour.b, &colour.a);
    SDL_GetRenderDrawBlendMode(&renderer, &blending);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, PROBE_COLOUR.r, PROBE_COLOUR.g, PROBE_COLOUR.b, PROBE_COLOUR.a);
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderFillRect(&renderer, &corner);
    SDL_RenderFlush(&renderer);
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_SetRenderDrawBlendMode(&renderer, blending);
    if (SDL_LockSurface(screen) != 0)
        return false;
    const std::uint32_t drawn = *static_cast<const std::uint32_t*>(screen->pixels);
    SDL_UnlockSurface(screen);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(drawn, screen->format, &r, &g, &b);
    return r == PROBE_COLOUR.r && g == PROBE_COLOUR.g && b == PROBE_COLOUR.b;
}

} // namespace

std::unique_ptr<RendererProbe> Window::startChoosing(const WindowOptions& options) {
    if (options.path != DrawingPath::ForThisMachine || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !hasGraphicsDevice())
        return nullptr;
    return std::make_unique<RendererProbe>([isOffscreen = options.isOffscreen] { return openGlRenderer(isOffscreen); });
}

DrawingPath Window::choose(const WindowOptions& options, RendererProbe* probe) {
    if (options.path != DrawingPath::ForThisMachine)
        return options.path;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return SDL_strcasecmp(driver, SOFTWARE_DRIVER) == 0 ? DrawingPath::Software : DrawingPath::Accelerated;
    // No probe was needed where there is no graphics card, and a driver that cannot even say what it is has no
    // accelerated renderer either. A player who ends the game as it starts does not wait for the driver: the quit
    // stays queued for the loop.
    const std::string renderer = probe ? probe->answer([] { return SDL_QuitRequested(); }) : "";
    return renderer.empty() || isSoftwareRasteriser(renderer) ? DrawingPath::Software : DrawingPath::Accelerated;
}

Window::Video::Video(bool isOffscreen) {
    chooseVideoDriver(isOffscreen);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise SDL would bring in OpenGL to show the software renderer's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A display server whose last client has gone, as the renderer probe's child may just have, starts afresh and
    // meanwhile hangs up on whoever connects. A display that is named is asked again for a while.
    const auto giveUpAt = std::chrono::steady_clock::now() + DISPLAY_PATIENCE;
    for (;;) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw sdlError("open a window");
        // SDL falls back on this driver by itself, and the game would then run unseen for ever.
        if (SDL_GetCurrentVideoDriver() != std::string_view(OFFSCREEN_DRIVER) || SDL_GetHint(SDL_HINT_VIDEODRIVER))
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!isDisplayNamed() || std::chrono::steady_clock::now() >= giveUpAt)
            throw std::runtime_error("Unable to open a window: there is no display");
        std::this_thread::sleep_for(DISPLAY_ASKING_STEP);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : _mPath(options.path), _mVideo(options.isOffscreen) {
    const auto create = [&](Uint32 flags) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    const bool isSoftware = _mPath == DrawingPath::Software;
    // A window that was not made for OpenGL is closed and opened again by the renderer, with a flicker.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!isSoftware)
        _mWindow.reset(create(SDL_WINDOW_OPENGL));
    if (!_mWindow)
        _mWindow.reset(orThrow(create(0), "open a window"));
    if (!options.isOffscreen)
        SDL_SetWindowMinimumSize(_mWindow.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    // The software renderer cannot wait for the display; the host's own pacing does.
    Uint32 flags = options.isOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (isSoftware)
        flags = SDL_RENDERER_SOFTWARE;
    _mRenderer.reset(orThrow(SDL_CreateRenderer(_mWindow.get(), -1, flags), "draw in the window"));
    _mDrawsIntoItsSurface = drawsIntoTheWindowsSurface(*_mRenderer);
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
