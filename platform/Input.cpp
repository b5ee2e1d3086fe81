/*
 * Stores input calls as closures and replays them in order in deliverQueued, after holders that
 * have since been hidden are cancelled. begin keeps those that heard Began as the finger's
 * holders, and end and cancel use that list to see who still needs an ending. Keys take the same
 * path as fingers with negative ids, aimed at one target instead of a point.
 */
#include "platform/Input.h"

#include "platform/Text.h"

#include <algorithm>

namespace platform {

namespace {

/// Below zero, where no real finger is.
int fingerOf(Key key) {
    // Key value 0 becomes -1 and 4 becomes -5; isKey goes by the sign.
    return -1 - static_cast<int>(key);
}

// Searches children from last to first and before their group, so the first match is the topmost.
// A hidden group rules out its whole subtree.
DisplayObject* findTopmostShown(DisplayObject& object, const std::function<bool(DisplayObject&)>& matches) {
    if (!object.isVisible())
        return nullptr;
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (std::size_t index = group->numChildren(); index-- > 0;)
            if (DisplayObject* found = findTopmostShown(group->child(index), matches))
                return found;
    return matches(object) ? &object : nullptr;
}

bool contains(const Bounds& bounds, Vec2 point) {
    return point.x >= bounds.xMin && point.x <= bounds.xMax && point.y >= bounds.yMin && point.y <= bounds.yMax;
}

bool isShown(const Handle<DisplayObject>& object) {
    return object && object->isShown();
}

} // namespace

Input::Input(Group& stage) : _mStage(stage) {}

void Input::setMultiTouch(bool on) {
    _mIsMultiTouch = on;
}

bool Input::isMultiTouch() const {
    return _mIsMultiTouch;
}

void Input::fingerDown(int finger, Vec2 position) {
    _mQueue.push_back([=, this] {
        // A second down without an up first ends the earlier touch, which keeps ids unique in the
        // list.
        cancel(finger);
        begin({.id = finger, .start = position, .position = position});
    });
}

void Input::fingerMove(int finger, Vec2 position) {
    _mQueue.push_back([=, this] {
        // A finger that begin turned away has no entry, so its moves and its release are dropped.
        if (Finger* down = findFinger(finger)) {
            down->position = position;
            dispatch(*down, TouchPhase::Moved);
        }
    });
}

void Input::fingerUp(int finger, Vec2 position) {
    _mQueue.push_back([=, this] {
        if (Finger* down = findFinger(finger)) {
            down->position = position;
            end(*down);
        }
    });
}

void Input::fingerCancel(int finger) {
    _mQueue.push_back([=, this] { cancel(finger); });
}

void Input::cancelAll() {
    _mQueue.push_back([this] {
        while (!_mFingers.empty())
            cancel(_mFingers.front().id);
    });
}

void Input::keyDown(Key key) {
    _mQueue.push_back([=, this] { beginKey(key); });
}

void Input::keyUp(Key key) {
    _mQueue.push_back([=, this] {
        if (Finger* down = findFinger(fingerOf(key)))
            end(*down);
    });
}

void Input::typeText(std::string text) {
    _mQueue.push_back([this, typed = std::move(text)] {
        if (TextBox* box = focusedTextBox())
            box->type(typed);
    });
}

void Input::backspace() {
    _mQueue.push_back([this] {
        if (TextBox* box = focusedTextBox())
            box->backspace();
    });
}

TextBox* Input::focusedTextBox() const {
    const auto isTextBox = [](DisplayObject& object) { return dynamic_cast<TextBox*>(&object) != nullptr; };
    return static_cast<TextBox*>(findTopmostShown(_mStage, isTextBox));
}

void Input::deliverQueued() {
    cancelHiddenHolders();
    // The queue is emptied before it is run, so input added by a listener waits for the next call
    // and does not disturb this loop.
    for (const auto& deliver : std::exchange(_mQueue, {}))
        deliver();
}

void Input::begin(Finger finger) {
    // Held keys count here too: with multi-touch off, a key that is down blocks a touch, and the
    // reverse.
    if (!_mIsMultiTouch && !_mFingers.empty())
        return;
    finger.holders = dispatch(finger, TouchPhase::Began);
    _mFingers.push_back(std::move(finger));
}

void Input::beginKey(Key key) {
    DisplayObject* target = findTopmostShown(_mStage, [key](DisplayObject& object) { return object._mKey == key; });
    // The second test drops the repeats of a held key.
    if (!target || findFinger(fingerOf(key)))
        return;
    const Vec2 center = target->contentBounds().center();
    begin({.id = fingerOf(key), .start = center, .position = center, .keyTarget = target});
}

void Input::end(Finger& finger) {
    // Those that hear Ended leave the holders, so the cancel below tells just the others.
    for (const auto& heard : dispatch(finger, TouchPhase::Ended))
        std::erase_if(finger.holders, [&](const auto& holder) { return holder.get() == heard.get(); });
    // This erases the entry that `finger` refers to, so the reference must not be used afterwards.
    cancel(finger.id);
}

void Input::cancel(int id) {
    const auto place = std::ranges::find(_mFingers, id, &Finger::id);
    if (place == _mFingers.end())
        return;
    // Taken out of the list before listeners run, so the finger is already gone for whatever they
    // call.
    const Finger finger = std::move(*place);
    _mFingers.erase(place);
    for (const auto& holder : finger.holders)
        if (holder)
            holder->_mTouchListener(finger.event(TouchPhase::Cancelled));
}

void Input::cancelHiddenHolders() {
    // Cancelling erases from _mFingers, so the ids are gathered first and handled after the loop.
    std::vector<int> strandedKeys;
    for (Finger& finger : _mFingers) {
        for (auto& holder : finger.holders)
            if (holder && !holder->isShown())
                std::exchange(holder, {})->_mTouchListener(finger.event(TouchPhase::Cancelled));
        if (finger.isKey() && !isShown(finger.keyTarget))
            strandedKeys.push_back(finger.id);
    }
    for (const int id : strandedKeys)
        cancel(id);
}

Input::Finger* Input::findFinger(int id) {
    const auto place = std::ranges::find(_mFingers, id, &Finger::id);
    return place == _mFingers.end() ? nullptr : &*place;
}

Input::Objects Input::dispatch(const Finger& finger, TouchPhase phase) {
    Objects heard;
    for (const auto& object : listenersUnder(finger)) {
        // A listener above may have hidden or removed it.
        if (!isShown(object))
            continue;
        // Noted before the call, so the listener that handles the event and stops it counts as
        // having heard it.
        heard.push_back(object);
        if (object->_mTouchListener(finger.event(phase)))
            break;
    }
    return heard;
}

Input::Objects Input::listenersUnder(const Finger& finger) const {
    Objects listeners;
    // A finger reaches what lies under its point; a key goes from its target up through the
    // parents.
    if (!finger.isKey())
        collectHits(_mStage, {}, finger.position, listeners);
    else if (isShown(finger.keyTarget))
        for (DisplayObject* object = finger.keyTarget.get(); object; object = object->parent())
            if (object->_mTouchListener)
                listeners.emplace_back(object);
    return listeners;
}

// Adds a group after its children, which gives topmost first. A group is hit when a child is, and
// the search goes on after a hit, so that overlapped siblings are found too.
bool Input::collectHits(DisplayObject& object, const Transform& groupTransform, Vec2 point, Objects& hits) {
    if (!object.isVisible())
        return false;
    const Transform transform = groupTransform * object.transformInGroup();
    bool isHit = false;
    if (const Group* group = object.asGroup()) {
        for (std::size_t index = group->numChildren(); index-- > 0;)
            isHit |= collectHits(group->child(index), transform, point, hits);
    } else if (const auto ownPoint = transform.unapply(point)) {
        isHit = contains(object.ownBounds(), *ownPoint);
    }
    if (isHit && object._mTouchListener)
        hits.emplace_back(object);
    return isHit;
}

} // namespace platform
