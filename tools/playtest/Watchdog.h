// What must hold on every frame, however the game is played. It also folds every frame into a hash, by which two
// games can be told to have gone the same way.
#pragma once

#include "tools/playtest/GameView.h"

#include <map>
#include <stdexcept>
#include <string>

namespace playtest {

class Breach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the game holds between two battles.
struct Footprint {
    std::size_t displayObjects = 0;
    std::size_t bodies = 0;
    std::size_t timers = 0;
    std::size_t heapBytes = 0; ///< 0 under the address sanitizer, which looks for leaks itself.
};

class Watchdog {
public:
    /// When frames are drawn the heap is the graphics driver's as well, and says little about the game.
    Watchdog(GameView game, bool checksHeap) : _mGame(game), _mChecksHeap(checksHeap) {}

    /// Once after every tick. Throws a Breach.
    void inspect();

    std::uint64_t hash() const { return _mHash; }
    /// One for each battle that has been left through the relay screen.
    const std::vector<Footprint>& footprints() const { return _mFootprints; }

private:
    /// Keeps the performer of a super move that has not ended yet, and so has not yet called for its wake-up.
    void noteSuperMover();
    void inspectFighter(const vandrel::FighterActor& fighter);
    void inspectStage(const zorvane::Battle& battle);
    void inspectProgress(const zorvane::Battle& battle);
    void inspectFootprint();
    void fold(double value);

    GameView _mGame;
    bool _mChecksHeap;
    std::uint64_t _mHash = 0xcbf29ce484222325;
    std::vector<Footprint> _mFootprints;

    // These count frames of one battle.
    struct Waits {
        std::map<std::string, int> outOfPlay; ///< By fighter name.
        std::string superMover;               ///< Whose super move is under way; empty when none is.
        int framesSettled = 0; ///< For which its performer has neither reeled nor had a run in the queue.
        int withoutABlow = 0;
        int withoutAFight = 0;
    } _mWaits;
};

} // namespace playtest
