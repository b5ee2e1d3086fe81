// Five fingers that tap, hold, slide and get cancelled at random. They lean towards the controls that lead into a
// battle and towards the pad, so that most of their time goes into fights.
#pragma once

#include "tools/playtest/GameView.h"

#include <array>

namespace playtest {

class Monkey {
public:
    Monkey(zorvane::Game& game, std::uint64_t seed);

    /// Once before every tick.
    void act();

private:
    struct Finger {
        bool isDown = false;
        platform::Vec2 position;
        int ticksLeft = 0; ///< Until it next comes down, or up.
    };

    void moveFinger(int id, Finger& finger);
    platform::Vec2 aim();
    platform::Vec2 somewhereIn(const platform::Bounds& area);
    bool oneIn(int odds) { return _mChance.between(1, odds) == 1; }

    GameView _mGame;
    platform::Input& _mInput;
    platform::Random _mChance;
    std::array<Finger, 5> _mFingers;
    std::size_t _mFingersInUse = 1;
};

} // namespace playtest
