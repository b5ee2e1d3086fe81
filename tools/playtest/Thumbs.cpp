/*
 * Queues finger motions, each with the tick at which it is due, and plays them into the input once
 * the clock gets there. New motions take _mFreeAt as their tick, and rest moves that on, so the
 * queue stays in order and move need look only at its front.
 */
#include "tools/playtest/Thumbs.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int TAP_DOWN_TICKS = 2;
constexpr int TAP_UP_TICKS = 2;

} // namespace

void Thumbs::press(Thumb thumb, const platform::DisplayObject& control) {
    add(thumb, control.contentBounds().center());
}

void Thumbs::liftAll() {
    add(LEFT_THUMB, std::nullopt);
    add(RIGHT_THUMB, std::nullopt);
}

void Thumbs::tap(Thumb thumb, const platform::DisplayObject& control) {
    press(thumb, control);
    rest(TAP_DOWN_TICKS);
    add(thumb, std::nullopt);
    rest(TAP_UP_TICKS);
}

void Thumbs::rest(int ticks) {
    // Counts from now if the earlier motions are over, otherwise from their end: at tick 100,
    // rest(2) gives 102 where _mFreeAt was 40, but 107 where it was 105.
    _mFreeAt = std::max(_mFreeAt, _mClock.ticks()) + ticks;
}

void Thumbs::move() {
    for (; !_mMotions.empty() && _mMotions.front().tick <= _mClock.ticks(); _mMotions.pop_front()) {
        const Motion& motion = _mMotions.front();
        std::optional<platform::Vec2>& downAt = _mDownAt[motion.thumb];
        // A thumb that is down lifts from its old place before it goes down at the new one.
        if (downAt)
            _mInput.fingerUp(motion.thumb, *downAt);
        downAt = motion.downAt;
        if (downAt)
            _mInput.fingerDown(motion.thumb, *downAt);
    }
}

void Thumbs::add(Thumb thumb, std::optional<platform::Vec2> downAt) {
    _mMotions.push_back({_mFreeAt, thumb, downAt});
}

} // namespace playtest
