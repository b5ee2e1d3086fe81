/*
 * Sorts each SDL event by type and hands it to the input, after turning window positions into
 * content positions by undoing the letterbox. Touches that SDL makes from the mouse, and mouse
 * events it makes from touches, are dropped, so one press is not counted twice.
 */
#include "platform/sdl/InputRelay.h"

#include "platform/sdl/Letterbox.h"

namespace platform {

namespace {

constexpr int MOUSE_FINGER = 0;

constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_z, Key::Z}, {SDLK_x, Key::X}, {SDLK_SPACE, Key::Space},
};

// An indirect device reports places on its own pad, not on the window.
bool isTrackpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

void InputRelay::relay(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return relayMouseButton(event.button, windowSize);
    case SDL_MOUSEMOTION:
        // Motion is passed on with no button held too, so the mouse's finger may move without
        // being down.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            _mInput.fingerMove(MOUSE_FINGER, toContent(event.motion.x, event.motion.y, windowSize));
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return relayFinger(event.tfinger, windowSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return relayKey(event.key);
    case SDL_TEXTINPUT:
        return _mInput.typeText(event.text.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            _mInput.cancelAll();
        return;
    }
}

void InputRelay::relayMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize) {
    // SDL echoes the first finger as a mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID)
        return;
    const Vec2 position = toContent(event.x, event.y, windowSize);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        _mInput.fingerDown(MOUSE_FINGER, position);
    else
        _mInput.fingerUp(MOUSE_FINGER, position);
}

void InputRelay::relayFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize) {
    if (event.touchId == SDL_MOUSE_TOUCHID || isTrackpad(event.touchId))
        return;
    // A new entry starts at 0 and is numbered at once, from 1 up, so no touch shares the mouse's
    // number. A finger that lifts and returns after two touches becomes 3, not 1.
    const auto [finger, isNew] = _mFingers.try_emplace({event.touchId, event.fingerId});
    if (isNew)
        finger->second = ++_mLastFinger;
    // SDL gives touches as fractions of the window: 0.5 across 800 is 400.
    const Vec2 position = toContent(event.x * windowSize.x, event.y * windowSize.y, windowSize);
    if (event.type == SDL_FINGERDOWN) {
        _mInput.fingerDown(finger->second, position);
    } else if (event.type == SDL_FINGERMOTION) {
        _mInput.fingerMove(finger->second, position);
    } else {
        _mInput.fingerUp(finger->second, position);
        _mFingers.erase(finger);
    }
}

void InputRelay::relayKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    // Handled before the repeat check below, so that holding the key keeps deleting.
    if (isDown && event.keysym.sym == SDLK_BACKSPACE)
        _mInput.backspace();
    for (const auto& [code, key] : KEYS) {
        if (code != event.keysym.sym || event.repeat)
            continue;
        if (isDown)
            _mInput.keyDown(key);
        else
            _mInput.keyUp(key);
    }
}

// Where the letterbox cannot be undone, the answer is a default position.
Vec2 InputRelay::toContent(double x, double y, Vec2 windowSize) const {
    return letterbox(_mContentSize, windowSize).unapply({x, y}).value_or(Vec2{});
}

} // namespace platform
