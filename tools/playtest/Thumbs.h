// The bot's two thumbs. Each is on one control at a time, and a tap takes as long as a quick player's.
#pragma once

#include "platform/Platform.h"

#include <array>
#include <deque>

namespace playtest {

class Thumbs {
public:
    enum Thumb { LEFT_THUMB, RIGHT_THUMB };

    explicit Thumbs(platform::Platform& platform) : _mInput(platform.input()), _mClock(platform.clock()) {}

    /// These come after whatever has been asked for already.
    void press(Thumb thumb, const platform::DisplayObject& control);
    void liftAll();
    void tap(Thumb thumb, const platform::DisplayObject& control);
    void rest(int ticks);

    bool isBusy() const { return !_mMotions.empty() || _mClock.ticks() < _mFreeAt; }
    /// Sends the touches that are due.
    void move();

private:
    struct Motion {
        std::int64_t tick;
        Thumb thumb;
        std::optional<platform::Vec2> downAt; ///< Without it, the thumb lifts.
    };

    void add(Thumb thumb, std::optional<platform::Vec2> downAt);

    platform::Input& _mInput;
    const platform::Clock& _mClock;
    std::deque<Motion> _mMotions;
    std::array<std::optional<platform::Vec2>, 2> _mDownAt;
    std::int64_t _mFreeAt = 0;
};

} // namespace playtest
