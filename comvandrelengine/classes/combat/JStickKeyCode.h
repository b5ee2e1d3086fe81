// The game pad's keys, and the timed record of one of them.
#pragma once

#include <string_view>
#include <vector>

namespace vandrel {

/// Single bits. In a key sequence and in the input buffer JS_RHT means forward and JS_LFT backward.
enum KeyCode {
    NO_MAP = -1,
    JS_UP = 1,
    JS_DWN = 2,
    JS_LFT = 4,
    JS_RHT = 8,
    JS_CENTERED = 16,
    JS_RIGHTUP = 32,
    JS_RIGHTDOWN = 64,
    JS_LEFTUP = 128,
    JS_LEFTDOWN = 256,
    JS_X = 512,
    JS_O = 1024,
    JS_SQR = 2048,
    JS_TRI = 4096,
    JS_START = 8192,
    JS_SEL = 16384,
};

/// In a move's key sequence the time is the key's window: how long ago it may have been released, or, for a hold
/// entry, how long it must have been held. In the input buffer it is the release time. All are milliseconds.
class JStickKeyCode {
public:
    static constexpr std::string_view ClassName = "JStickKeyCode";

    constexpr JStickKeyCode(int key, double time = 0, bool isHold = false, double pressTime = 0)
        : _mActiveKey(key >= JS_UP && key <= JS_SEL ? key : NO_MAP), _mActivatedTime(time > 0 ? time : 0),
          _mIsHoldTime(isHold), _mStartTime(pressTime) {}

    constexpr int getActiveKey() const { return _mActiveKey; }
    constexpr double getActivationTime() const { return _mActivatedTime; }
    constexpr bool isHoldTime() const { return _mIsHoldTime; }
    constexpr double getPressTime() const { return _mStartTime; }

private:
    int _mActiveKey;
    double _mActivatedTime;
    bool _mIsHoldTime;
    double _mStartTime;
};

using KeySequence = std::vector<JStickKeyCode>;

} // namespace vandrel
