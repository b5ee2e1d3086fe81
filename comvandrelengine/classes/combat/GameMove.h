// One move of a fighter: what it plays, what it needs, what it does and which keys call for it.
#pragma once

#include "comvandrelengine/classes/combat/JStickKeyCode.h"
#include "comvandrelengine/classes/core/EngineMath.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vandrel {

class FighterActor;
class GameMove;

/// A fighter is in exactly one of these at a time.
enum FightingState {
    FS_ACTION = 1,
    FS_RECOVERING = 2,
    FS_FALLING = 4,
    FS_DIZZY = 8,
    FS_STAGGERING = 16,
    FS_MOVING_AROUND = 32,
    FS_STANCE = 64,
    FS_KNOCKOUT = 128,
    FS_DEFENCE = 256,
};

enum MoveType {
    COUNTER_MOVE = 12,
    DEFENCE_MOVE = 13,
    GRAB_MOVE = 14,
    ATTACK_MOVE = 15,
    DIRECTION_MOVE = 16,
    NOT_A_MOVE = 17,
};

/// The attacking part of a move, and the slot of a fighter's collision part.
enum EffectPart { EP_HEAD = 1, EP_HAND = 2, EP_ARM = 4, EP_TORSO = 8, EP_THIGH = 16, EP_SHIN = 32, EP_FOOT = 64 };

/// "HEAD", "HAND" and so on; empty for a value that names no part.
std::string_view wordOf(EffectPart part);

/// The animations that every fighter has, and the moves that the game pad starts by name.
inline constexpr std::string_view STANCE_ANIMATION = "STANCE";
inline constexpr std::string_view DIZZY_ANIMATION = "DIZZY";
inline constexpr std::string_view KO_ANIMATION = "KO";
inline constexpr std::string_view GETUP_ANIMATION = "GETUP";
inline constexpr std::string_view WALK_MOVE = "WALK1";
inline constexpr std::string_view BLOCK_MOVE = "BLOCK";

struct MoveCallbacks {
    using Run = std::function<void(double dt, FighterActor& fighter, const GameMove& move, FighterActor* victim)>;

    std::function<void()> start;
    /// Called at every update while the move plays, without a victim, and once more for each hit that it lands.
    /// A move without one deals its damage but reports no hit.
    Run run;
    /// May come twice for one start: when the fighter is struck in a trade of hits, and when its animation ends.
    std::function<void()> stop;
};

struct MoveDefinition {
    std::string name;
    std::string animation;
    EffectPart part{};
    FightingState requiredState = FS_STANCE;
    double leastDexterity = 0;
    MoveType type = ATTACK_MOVE;
    KeySequence keys;
    std::optional<double> maxGap; ///< Milliseconds between the last two releases. Without it no keys match.
    Vec2 step;                    ///< What the callbacks scale to move the fighter and its victim.
    double damage = 0;
    /// A combo move stays the active move through all its steps: its damage and its run callback serve them all.
    bool isCombo = false;
    std::vector<std::string> comboSteps;
    bool onlyByCombo = false; ///< Its keys count only while it is the next step of a running combo.
    /// When set, the move lands with this part of its fighter alone, and a contact of any other part, the torso's
    /// included, is none. Without it a fighter that attacks alone lands its move with whatever part touches.
    std::optional<EffectPart> strikesOnlyWith;
    MoveCallbacks callbacks;
};

class GameMove {
public:
    static constexpr std::string_view ClassName = "GameMove";

    explicit GameMove(MoveDefinition definition);

    const std::string& getMoveName() const { return _mDefinition.name; }
    const std::string& getMoveAnimName() const { return _mDefinition.animation; }
    EffectPart getEffectiveMovePart() const { return _mDefinition.part; }
    FightingState getExecutionState() const { return _mDefinition.requiredState; }
    double getLeastDexterityLevel() const { return _mDefinition.leastDexterity; }
    MoveType getMoveType() const { return _mDefinition.type; }
    const KeySequence& getInputCombination() const { return _mDefinition.keys; }
    std::optional<double> getMaxElapsedTimeToNextKey() const { return _mDefinition.maxGap; }
    Vec2 getExecutionDirection() const { return _mDefinition.step; }
    double getDamageEffect() const { return _mDefinition.damage; }
    bool isInitiatedOnlyByCombo() const { return _mDefinition.onlyByCombo; }
    std::optional<EffectPart> getStrikingPart() const { return _mDefinition.strikesOnlyWith; }
    /// A defence or a counter.
    bool isGuard() const { return getMoveType() == DEFENCE_MOVE || getMoveType() == COUNTER_MOVE; }

    bool isComboMove() const { return _mDefinition.isCombo; }
    bool hasComboMoveWithName(std::string_view name) const;
    /// The steps as moves; empty until the move's table is prepared.
    const std::vector<const GameMove*>& getComboMoveList() const { return _mCombinationMoves; }
    /// The step after `lastStep`, or the first when that is empty. Null after the last, and after a stranger.
    const GameMove* getComboStepAfter(std::string_view lastStep) const;

    const std::function<void()>& getOnStartCallback() const { return _mDefinition.callbacks.start; }
    const MoveCallbacks::Run& getOnRunCallback() const { return _mDefinition.callbacks.run; }
    const std::function<void()>& getOnStopCallback() const { return _mDefinition.callbacks.stop; }
    /// These replace the start, the run and the stop callback. An empty one is ignored.
    void setOnStartCallback(std::function<void()> start);
    void setOnActivateCallback(MoveCallbacks::Run run);
    void setOnDeactivateCallback(std::function<void()> stop);

    /// These call the callback if there is one.
    void start() const;
    void run(double dt, FighterActor& fighter, FighterActor* victim = nullptr) const;
    void stop() const;

private:
    friend class MoveTable;

    MoveDefinition _mDefinition;
    std::vector<const GameMove*> _mCombinationMoves;
};

} // namespace vandrel
