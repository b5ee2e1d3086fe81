// Turns fingers, keys and typing into touch events and text. Everything is queued and delivered at the start of the
// next tick. An event goes to every shown listener under the finger, topmost first, until one reports it handled;
// an object that got Began gets Cancelled if that finger ends anywhere else.
#pragma once

#include "platform/Touch.h"

#include <string>

namespace platform {

class Input {
public:
    /// While off, which it is at first, only the first finger counts.
    void setMultiTouch(bool on);
    bool isMultiTouch() const;

    /// Positions are content units; `finger` is any number from 0 up that tells the fingers apart.
    void fingerDown(int finger, Vec2 position);
    void fingerMove(int finger, Vec2 position);
    void fingerUp(int finger, Vec2 position);
    void fingerCancel(int finger);
    /// Cancels every finger and key, as when the window loses the focus.
    void cancelAll();

    void keyDown(Key key);
    void keyUp(Key key);

    void typeText(std::string text);
    void backspace();
};

} // namespace platform
