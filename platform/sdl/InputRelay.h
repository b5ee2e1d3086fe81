// Passes SDL's mouse, finger, key and typing events on to the platform's input. The mouse is finger 0.
#pragma once

#include "platform/Input.h"

#include <SDL_events.h>

#include <map>
#include <utility>

namespace platform {

class InputRelay {
public:
    InputRelay(Input& input, Vec2 contentSize) : _mInput(input), _mContentSize(contentSize) {}

    void relay(const SDL_Event& event, Vec2 windowSize);

private:
    void relayMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize);
    void relayFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize);
    void relayKey(const SDL_KeyboardEvent& event);
    Vec2 toContent(double x, double y, Vec2 windowSize) const;

    Input& _mInput;
    Vec2 _mContentSize;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _mFingers;
    int _mLastFinger = 0;
};

} // namespace platform
