/*
 * Drives a game in real time: a frame sleeps until the next tick is due, passes the queued SDL
 * events to the input relay, runs the due ticks, then draws and presents once. The loop object
 * owns graphics, mixer, platform and relay, and the host forwards to it. Minimising the window
 * pauses the mixer and stops ticks and drawing until it comes back. A hang-up signal becomes a
 * request to terminate, and a lost picture ends the game with a message.
 */
#include "platform/sdl/WindowHost.h"

#include "platform/TickPacer.h"
#include "platform/sdl/InputRelay.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/SdlMixer.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace platform {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds MINIMISED_NAP{50};

double realTime() {
    // Steady, so that setting the system clock neither skips nor repeats ticks; only differences
    // between two readings mean anything.
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A terminal that is closed ends the game as a request to end it does, which banks the coins in hand. Where the
/// hang-up is ignored, as a game started to outlive its terminal asks, it stays ignored.
void endOnHangUp() {
    struct sigaction action {};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler != SIG_DFL)
        return;
    // Kept to kill and getpid, which are among the few calls that a signal handler may make at any
    // moment.
    action.sa_handler = [](int) { kill(getpid(), SIGTERM); };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

/// Shows nothing and contacts nobody.
class NoAds final : public Ads {
public:
    void initialize(const std::string&, const std::string&, Listener) override {}
    void show(const std::string&, const AdPlacement&) override {}
    void hide() override {}
};

} // namespace

class WindowHost::Loop {
public:
    Loop(const WindowHostOptions& options, Console& console)
        : _mGraphics({.title = options.title, .width = options.width, .height = options.height, .path = options.path},
                     options.sideBleed),
          _mMixer(_mGraphics.assets(), console),
          _mPlatform({_mGraphics, _mMixer, _mAds, console}, options.contentSize, options.documentsFolder, options.seed),
          _mRelay(_mPlatform.input(), options.contentSize) {}

    Platform& platform() { return _mPlatform; }
    const Counters& counters() const { return _mGraphics.counters(); }
    DrawingPath drawingPath() { return _mGraphics.window().path(); }

    bool runFrame() {
        // An overdue tick makes the wait negative, and sleep_for then returns at once: due at 1000
        // ms and now 1004 gives -4.
        std::this_thread::sleep_for(_mIsMinimised ? MINIMISED_NAP : Milliseconds(_mPacer.nextTickTime() - realTime()));
        if (!takeEvents())
            return false;
        if (_mIsMinimised)
            return true;
        for (int due = _mPacer.takeDueTicks(realTime()); due > 0; --due)
            _mPlatform.tick();
        followPlatformWishes();
        _mGraphics.draw(_mPlatform);
        SDL_RenderPresent(&_mGraphics.window().renderer());
        return true;
    }

private:
    bool takeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                followWindow(event.window);
            _mRelay.relay(event, _mGraphics.window().size());
        }
        return true;
    }

    void followWindow(const SDL_WindowEvent& event) {
        const bool isMinimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
        const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        // Goes on only when the state flips: a second minimising, or a restore of a window that is
        // already up, must not restart the pacer.
        if (_mIsMinimised ? !isBack : !isMinimised)
            return;
        _mIsMinimised = isMinimised;
        _mMixer.setPaused(isMinimised);
        // A new pacer counts from now, so the time spent minimised is not made up in a burst of
        // ticks.
        _mPacer = TickPacer(realTime());
    }

    void followPlatformWishes() {
        if (_mPlatform.isIdleTimerOn())
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();

        // Text input brings up an on-screen keyboard, and lets an input method swallow keys.
        const bool wantsText = _mPlatform.input().focusedTextBox() != nullptr;
        if (wantsText && !SDL_IsTextInputActive())
            SDL_StartTextInput();
        else if (!wantsText && SDL_IsTextInputActive())
            SDL_StopTextInput();
    }

    // The order matters: the mixer takes its assets from the graphics, the platform is built on
    // the three above it, and the relay feeds the platform's input. Destruction runs the other
    // way.
    NoAds _mAds;
    SdlGraphics _mGraphics;
    SdlMixer _mMixer;
    Platform _mPlatform;
    InputRelay _mRelay;
    TickPacer _mPacer{realTime()};
    bool _mIsMinimised = false;
};

WindowHost::Events::Events() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw sdlError("take events");
}

WindowHost::Events::~Events() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

WindowHost::WindowHost(const WindowHostOptions& options, Console& console)
    : _mConsole(console), _mTellPlayer(options.tellPlayer) {
    // The click that brings the window to the front counts as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    endOnHangUp();
    // Made after the events subsystem has started and destroyed before it stops, since _mEvents is
    // declared first.
    _mLoop = std::make_unique<Loop>(options, console);
}

WindowHost::~WindowHost() = default;

Platform& WindowHost::platform() {
    return _mLoop->platform();
}

const Counters& WindowHost::counters() const {
    return _mLoop->counters();
}

DrawingPath WindowHost::drawingPath() {
    return _mLoop->drawingPath();
}

bool WindowHost::runFrame() {
    return _mLoop->runFrame();
}

bool WindowHost::runGame(const std::function<void()>& play) {
    try {
        // Only a LostPicture is turned into false; any other exception passes on to the caller.
        play();
        return true;
    } catch (const LostPicture& lost) {
        if (_mTellPlayer)
            _mTellPlayer(lost.what());
        else
            _mConsole.reportError(lost.what());
        return false;
    }
}

} // namespace platform
