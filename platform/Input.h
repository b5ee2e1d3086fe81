// Turns fingers, keys and typing into touch events and text. Everything is queued and delivered at the start of the
// next tick. An event goes to every shown listener under the finger, topmost first, until one reports it handled;
// an object that got Began gets Cancelled if that finger ends anywhere else, or if the object is hidden meanwhile.
#pragma once

#include "platform/DisplayObject.h"
#include "platform/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class TextBox;

class Input {
public:
    explicit Input(Group& stage);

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
    /// The topmost text box that is shown, if any.
    TextBox* focusedTextBox() const;

    void deliverQueued();

private:
    using Objects = std::vector<Handle<DisplayObject>>;

    /// A finger that is down, or a key that stands in for one.
    struct Finger {
        int id = 0;
        Vec2 start;
        Vec2 position;
        Handle<DisplayObject> keyTarget;
        Objects holders; ///< Those that have heard Began and wait for the end.

        bool isKey() const { return id < 0; }
        TouchEvent event(TouchPhase phase) const { return {phase, position, start, id}; }
    };

    void begin(Finger finger);
    void beginKey(Key key);
    void end(Finger& finger);
    void cancel(int id);
    void cancelHiddenHolders();
    Finger* findFinger(int id);

    /// Answers those that heard the event.
    Objects dispatch(const Finger& finger, TouchPhase phase);
    Objects listenersUnder(const Finger& finger) const;
    static bool collectHits(DisplayObject& object, const Transform& groupTransform, Vec2 point, Objects& hits);

    Group& _mStage;
    bool _mIsMultiTouch = false;
    std::vector<std::function<void()>> _mQueue;
    std::vector<Finger> _mFingers;
};

} // namespace platform
