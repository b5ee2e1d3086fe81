// Everything that the game stands on. A host (a window, or a test) owns one, feeds its input and ticks it.
#pragma once

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Timers.h"

#include <functional>

namespace platform {

class Platform {
public:
    const Clock& clock() const;
    Timers& timers();
    Random& random();
    Display& display();
    Input& input();
    Audio& audio();
    Physics& physics();
    Files& files();
    Ads& ads();
    Console& console();

    /// While off, the screen neither dims nor locks for want of touches.
    void setIdleTimer(bool on);
    bool isIdleTimerOn() const;

    /// The per-frame event.
    void setFrameListener(std::function<void()> listener);

    /// One sixtieth of a second: the clock moves on, then touches, due timers, sprite animation, the physics step
    /// and the per-frame event, in that order.
    void tick();
};

} // namespace platform
