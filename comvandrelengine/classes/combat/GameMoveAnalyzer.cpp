#include "comvandrelengine/classes/combat/GameMoveAnalyzer.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <utility>

namespace vandrel {
namespace {

using platform::TouchEvent;
using platform::TouchPhase;

/// A finger that has strayed further than this, along either axis, has slid off its key.
constexpr double SLIDE_TOLERANCE = 20;
/// A fighter steps this far in its new direction as it turns.
constexpr double TURN_STEP = 50;

bool isDirection(KeyCode key) {
    return key == JS_LFT || key == JS_RHT;
}

bool pointsBackwards(KeyCode direction, const FighterActor& fighter) {
    return direction == (fighter.getFacingDirection() == FACING_DIRECTION_RIGHT ? JS_LFT : JS_RHT);
}

bool hasSlidOff(const TouchEvent& touch) {
    const Vec2 slide = touch.position - touch.start;
    return std::abs(slide.x) > SLIDE_TOLERANCE || std::abs(slide.y) > SLIDE_TOLERANCE;
}

} // namespace

void GameMoveAnalyzer::initialize(std::vector<GamePadElement> elements, FighterActor& player) {
    const std::string failure = "GameMoveAnalyzerInitializeException: Unable to initialize GameMoveAnalyzer. ";
    for (GamePadElement& pad : elements) {
        UIElement* element = pad.element.get();
        const KeyCode key = pad.jskey;
        if (!element)
            continue;
        if (key == NO_MAP)
            throw EngineError(failure + "UIElement does not have jskey member!");
        if (!_mUIElementsGamepadMapping.emplace(key, std::move(pad)).second)
            throw EngineError(failure + "UIElement with mapping already exists!");
        element->setOnTouch([this, key](UIElement&, const TouchEvent& touch) { onTouch(key, touch); });
        element->setOnDisabled([this, key] { cancel(key); });
    }
    _mPlayer1 = player;
}

void GameMoveAnalyzer::finalize() {
    _mTimers.cancelAll();
    _mPlayer1.reset();
    _mUIElementsGamepadMapping.clear();
    clearInputs();
    _mJSStateP1 = {};
    _mFingerOnKey.clear();
    _mKeyHoldDownStartTime = 0;
    _mHeldMove = nullptr;
}

void GameMoveAnalyzer::pause() {
    _mPaused = true;
    // Over a copy, as letting go of a key calls back.
    for (const auto& [key, pad] : std::map(_mUIElementsGamepadMapping))
        cancel(key);
    endHeldMove();
}

void GameMoveAnalyzer::onTouch(KeyCode key, const TouchEvent& touch) {
    if (isLetGo(key, touch) || _mPaused || (touch.phase == TouchPhase::Moved && !hasSlidOff(touch)))
        return;
    // The key's own callback may pause the pad or end the fight.
    if (!accepts(key, touch) || _mPaused || !_mPlayer1)
        return;
    if (touch.phase == TouchPhase::Began)
        press(key, touch.finger);
    else if (touch.phase == TouchPhase::Ended)
        release(key);
    else
        letGo(key);
}

// A finger whose key has been let go of is not heard again, however far it slides, until it lifts from that key or
// is cancelled on it, or a new touch begins under its number: it ended its hold as a pause or a disabled pad came,
// and its lift would otherwise count as a fresh tap.
bool GameMoveAnalyzer::isLetGo(KeyCode key, const TouchEvent& touch) {
    const auto found = _mFingersLetGo.find(touch.finger);
    if (found == _mFingersLetGo.end())
        return false;
    // A new touch of a finger of the same number.
    if (touch.phase == TouchPhase::Began) {
        _mFingersLetGo.erase(found);
        return false;
    }
    if (touch.phase != TouchPhase::Moved && key == found->second)
        _mFingersLetGo.erase(found);
    return true;
}

bool GameMoveAnalyzer::accepts(KeyCode key, const TouchEvent& touch) const {
    const auto found = _mUIElementsGamepadMapping.find(key);
    if (found == _mUIElementsGamepadMapping.end() || !found->second.element)
        return false;
    const GamePadElement pad = found->second;
    return !pad.callback || pad.callback(*pad.element, touch);
}

void GameMoveAnalyzer::press(KeyCode key, int finger) {
    _mKeyHoldDownStartTime = _mClock.now();
    _mJSStateP1.press(key);
    _mFingerOnKey[key] = finger;
    if (!isDirection(key))
        return;
    _mTimers.cancel(_mDirectionHoldTimer);
    _mDirectionKey = key;
    if (!_mPlayer1->isKnockedOut())
        _mDirectionHoldTimer = _mTimers.after(HOLD_TIME, [this] { checkHold(); });
}

void GameMoveAnalyzer::release(KeyCode key) {
    _mJSStateP1.release(key);
    _mTimers.cancel(_mDirectionHoldTimer);
    if (endHeldMove())
        return;
    if (isDirection(key))
        key = pointsBackwards(key, *_mPlayer1) ? JS_LFT : JS_RHT;
    _mPlayer1Inputs.emplace_back(key, _mClock.now(), false, _mKeyHoldDownStartTime);
}

// Unlike a release this records nothing.
void GameMoveAnalyzer::letGo(KeyCode key) {
    _mJSStateP1.release(key);
    if (key == _mDirectionKey)
        _mTimers.cancel(_mDirectionHoldTimer);
    endHeldMove();
}

// For a key whose finger will not be heard to lift.
void GameMoveAnalyzer::cancel(KeyCode key) {
    if (!_mJSStateP1.isHeld(key))
        return;
    if (const auto finger = _mFingerOnKey.find(key); finger != _mFingerOnKey.end())
        _mFingersLetGo[finger->second] = key;
    accepts(key, {.phase = TouchPhase::Cancelled});
    letGo(key);
}

void GameMoveAnalyzer::checkHold() {
    if (!_mPlayer1)
        return;
    FighterActor& player = *_mPlayer1;
    const bool isBackwards = pointsBackwards(_mDirectionKey, player);

    if (_mJSStateP1.holdsNothingBut(JS_LFT | JS_RHT)) {
        if (isBackwards) {
            player.setFacingDirection(opposite(player.getFacingDirection()));
            player.translate(player.forward(TURN_STEP));
        }
        startHeldMove(WALK_MOVE);
    } else if (isBackwards && _mJSStateP1.holdsNothingBut(_mDirectionKey | JS_O)) {
        startHeldMove(BLOCK_MOVE);
    }
}

void GameMoveAnalyzer::startHeldMove(std::string_view name) {
    FighterActor& player = *_mPlayer1;
    const GameMove* move = player.getActorMoves().hasMove(name);
    if (!move || player.getActiveMove() || player.getFighterState() != FS_STANCE)
        return;
    _mTimers.cancel(_mTappedBlockTimer);
    _mHeldMove = move;
    player._setNextMove(*move);
}

// False when there was none, or something else has ended it already.
bool GameMoveAnalyzer::endHeldMove() {
    const GameMove* move = std::exchange(_mHeldMove, nullptr);
    if (!move || !_mPlayer1)
        return false;
    FighterActor& player = *_mPlayer1;
    // A tapped block that has not started yet must not start later, when nothing would end it.
    player.removeFromMoveQueue(*move);
    if (player.getActiveMove() != move)
        return false;
    // After a hit the move is still the active one, but the animation is the hit's and must play out.
    if (player.isShowing(move->getMoveAnimName()))
        player.pauseAnimation();
    move->stop();
    player.clearActiveMove();
    clearInputs();
    return true;
}

void GameMoveAnalyzer::analyzeMove() {
    if (_mPaused || !_mPlayer1) {
        clearInputs();
        return;
    }
    const FightingState state = _mPlayer1->getFighterState();
    if (state == FS_RECOVERING || _mPlayer1Inputs.empty())
        return;
    if (_mPlayer1->getController() != CONTROLLER_PLAYER || state == FS_KNOCKOUT || state == FS_FALLING ||
        state == FS_DIZZY) {
        clearInputs();
        return;
    }

    const GameMove* match = findMatch();
    if (match)
        queue(*match);
    if (match || !_mPlayer1->getActorMoves().isMovePatternAvailable(_mPlayer1Inputs))
        clearInputs();
}

const GameMove* GameMoveAnalyzer::findMatch() const {
    const FighterActor& player = *_mPlayer1;
    const GameMove* active = player.getActiveMove();
    if (active && !active->isComboMove())
        return nullptr;

    const GameMove* nextStep = active ? active->getComboStepAfter(player._getPrevExecuteComboFollow()) : nullptr;
    const auto last = _mPlayer1Inputs.rbegin();
    const double gap = _mPlayer1Inputs.size() > 1 ? last[0].getActivationTime() - last[1].getActivationTime() : 0;
    return player.getActorMoves().checkRegistry(_mPlayer1Inputs, gap, _mClock, nextStep);
}

void GameMoveAnalyzer::queue(const GameMove& move) {
    _mPlayer1->addToMoveQueue(move);
    if (!move.isGuard())
        return;
    // A block's animation loops, so one that nothing ends would hold the player for good.
    _mHeldMove = &move;
    _mTimers.cancel(_mTappedBlockTimer);
    _mTappedBlockTimer = _mTimers.after(TAPPED_BLOCK_TIME, [this] { endHeldMove(); });
}

} // namespace vandrel
