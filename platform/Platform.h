// Everything that the game stands on. A host (a window, or a test) owns one, feeds its input and ticks it.
#pragma once

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/LostAssets.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Timers.h"

#include <functional>

namespace platform {

/// What a host provides. All of it must outlast the platform.
struct Devices {
    Graphics& graphics;
    Mixer& mixer;
    Ads& ads;
    Console& console;
};

class Platform {
public:
    Platform(Devices devices, Vec2 contentSize, std::filesystem::path documentsFolder, std::uint64_t seed);

    const Clock& clock() const { return _mClock; }
    Timers& timers() { return _mTimers; }
    Random& random() { return _mRandom; }
    Display& display() { return _mDisplay; }
    Input& input() { return _mInput; }
    Audio& audio() { return _mAudio; }
    Physics& physics() { return _mPhysics; }
    Files& files() { return _mFiles; }
    Ads& ads() { return _mDevices.ads; }
    Console& console() { return _mDevices.console; }
    LostAssets& lostAssets() { return _mLostAssets; }

    /// While off, the screen neither dims nor locks for want of touches.
    void setIdleTimer(bool on) { _mIsIdleTimerOn = on; }
    bool isIdleTimerOn() const { return _mIsIdleTimerOn; }

    /// The per-frame event.
    void setFrameListener(std::function<void()> listener);

    /// One sixtieth of a second: the clock moves on, then touches, due timers, sprite animation, the physics step
    /// and the per-frame event, in that order.
    void tick();
    void draw(Canvas& canvas);

private:
    Devices _mDevices;
    LostAssets _mLostAssets;
    Clock _mClock;
    Timers _mTimers;
    Random _mRandom;
    Files _mFiles;
    Audio _mAudio;
    Display _mDisplay;
    Physics _mPhysics;
    Input _mInput;
    Listener<void()> _mFrameListener;
    bool _mIsIdleTimerOn = true;
};

} // namespace platform
