// Turns touches on the game pad into the player's moves. A direction that is held turns the fighter and walks it,
// or, held backwards with the punch key, blocks; any release ends that. Every other release goes into the input
// buffer, which is matched against the player's moves once a frame.
#pragma once

#include "comvandrelengine/classes/combat/FighterActor.h"
#include "comvandrelengine/classes/scene/UIElement.h"
#include "platform/Timers.h"

namespace vandrel {

struct GamePadElement {
    platform::Handle<UIElement> element;
    KeyCode jskey = NO_MAP;
    /// Sees each touch first, and answers false to have it ignored. It also gets a cancelled touch for a key that
    /// a pause lets go of.
    std::function<bool(UIElement&, const platform::TouchEvent&)> callback;
};

/// The keys that are held, as a set of their bits.
class JSKeyStates {
public:
    static constexpr std::string_view ClassName = "JSKeyStates";

    void press(KeyCode key) { _mHeld |= key; }
    void release(KeyCode key) { _mHeld &= ~key; }
    bool isHeld(KeyCode key) const { return (_mHeld & key) != 0; }
    bool holdsNothingBut(int keys) const { return (_mHeld | keys) == keys; }

private:
    int _mHeld = 0;
};

class GameMoveAnalyzer {
public:
    static constexpr std::string_view ClassName = "GameMoveAnalyzer";
    /// Milliseconds after which a direction key counts as held, and no longer as a tap.
    static constexpr double HOLD_TIME = 80;
    /// Milliseconds for which a block that was tapped guards, as no finger is left to end it.
    static constexpr double TAPPED_BLOCK_TIME = 400;

    GameMoveAnalyzer(const platform::Clock& clock, platform::Timers& timers) : _mClock(clock), _mTimers(timers) {}

    /// Takes over the elements' touch handlers.
    void initialize(std::vector<GamePadElement> elements, FighterActor& player);
    /// Forgets the player, the pad and every key. It stays paused if it was, and a finger that it let go of stays
    /// unheard until it lifts.
    void finalize();

    /// Once a frame, after hit resolution: queues the move that the buffer calls for.
    void analyzeMove();
    void clearInputs() { _mPlayer1Inputs.clear(); }
    const KeySequence& getInputs() const { return _mPlayer1Inputs; }

    /// Lets go of every key and ends a walk or block; touches are ignored until it resumes. A finger that was down
    /// records nothing when it lifts, even after the resume.
    void pause();
    void resume() { _mPaused = false; }
    bool isPaused() const { return _mPaused; }

private:
    void onTouch(KeyCode key, const platform::TouchEvent& touch);
    bool isLetGo(KeyCode key, const platform::TouchEvent& touch);
    bool accepts(KeyCode key, const platform::TouchEvent& touch) const;
    void press(KeyCode key, int finger);
    void release(KeyCode key);
    void letGo(KeyCode key);
    void cancel(KeyCode key);

    void checkHold();
    void startHeldMove(std::string_view name);
    bool endHeldMove();
    const GameMove* findMatch() const;
    void queue(const GameMove& move);

    const platform::Clock& _mClock;
    platform::TimerScope _mTimers;
    platform::Handle<FighterActor> _mPlayer1;
    std::map<KeyCode, GamePadElement> _mUIElementsGamepadMapping;
    KeySequence _mPlayer1Inputs;
    JSKeyStates _mJSStateP1;
    std::map<KeyCode, int> _mFingerOnKey;  ///< The finger that pressed each key last.
    std::map<int, KeyCode> _mFingersLetGo; ///< Fingers still down whose keys the pad has let go of, and those keys.
    double _mKeyHoldDownStartTime = 0;
    KeyCode _mDirectionKey = NO_MAP; ///< The key that the pending hold check is for.
    platform::TimerId _mDirectionHoldTimer{};
    const GameMove* _mHeldMove = nullptr; ///< The walk or block that the next release ends.
    platform::TimerId _mTappedBlockTimer{};
    bool _mPaused = false;
};

} // namespace vandrel
