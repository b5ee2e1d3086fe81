/*
 * Describes each kind of minion as a row of differences and builds any of them by the same path.
 * buildMinion finds the row, movesOf turns it into a list of moves, and buildFighter makes the
 * actor from both.
 */
#include "code/fighters/Minions.h"

#include "code/fighters/kit/MoveRows.h"

#include <algorithm>
#include <array>

namespace zorvane {

using namespace vandrel;

namespace {

constexpr double HEALTH = 500;
constexpr double BLOW_DAMAGE = 25;

// The defaults are the common case, so a row names only what sets its kind apart. A kind that
// leaves out punchDamage punches for 25, and one that leaves out kickPart kicks with the foot.
struct MinionKind {
    FighterId id{};
    const char* namePrefix = "";
    const char* creationError = "";
    EffectPart kickPart = EP_FOOT;
    double punchDamage = BLOW_DAMAGE;
    bool hasJumpKick = false;
    bool roarsAsItPunches = false;
};

constexpr std::array KINDS{
    MinionKind{.id = FighterId::ASHANTI_WARRIOR,
               .namePrefix = "AshantiWarrior",
               .creationError = "AshantiWarriorFighterCreateException: Unable to create ashanti warrior character!"},
    MinionKind{.id = FighterId::MASAI_WARRIOR,
               .namePrefix = "MasaiWarrior",
               .creationError = "MasaiWarriorFighterCreateException: Unable to create masai warrior character!"},
    MinionKind{.id = FighterId::MUMMY_WARRIOR,
               .namePrefix = "MummyWarrior",
               .creationError = "MummyWarriorFighterCreateException: Unable to create mummy warrior character!",
               .punchDamage = 10},
    MinionKind{.id = FighterId::NAIJA_NINJA_WARRIOR,
               .namePrefix = "NaijaNinjaWarrior",
               .creationError = "NaijaNinjaFighterCreateException: Unable to create naija ninja character!",
               .kickPart = EP_HAND},
    MinionKind{.id = FighterId::ZULU_WARRIOR,
               .namePrefix = "ZuluWarrior",
               .creationError = "ZuluWarriorFighterCreateException: Unable to create zulu warrior character!",
               .hasJumpKick = true,
               .roarsAsItPunches = true},
};

std::vector<MoveDefinition> movesOf(const MinionKind& kind, const SoundTable& effects) {
    const Attack kick{"KICK", "KICK", kind.kickPart, {JS_X}};
    const Attack jumpKick{"JUMPKICK", "JUMPKICK", EP_FOOT, {JS_RHT, JS_X}};
    Attack punch{"PUNCH", "PUNCH", EP_HAND, {JS_O}};
    // The callback holds a reference to the battle's sound table, which must outlive the arena.
    // Once the arena is gone, the wrapper that buildFighter puts around the callback keeps it from
    // running.
    if (kind.roarsAsItPunches)
        punch.callbacks.start = [&effects] { effects.play(MONSTER_ATTACK_SOUND); };

    std::vector<MoveDefinition> moves{block()};
    // The row is taken by value, so the damage is set on a copy and the templates above stay as
    // they are.
    const auto addBlow = [&moves](Attack row, double damage) {
        row.damage = damage;
        moves.push_back(attack(std::move(row)));
    };
    addBlow(kick, BLOW_DAMAGE);
    if (kind.hasJumpKick)
        addBlow(jumpKick, BLOW_DAMAGE);
    // Only the punch takes its damage from the kind: a mummy punches for 10 but still kicks for
    // 25.
    addBlow(punch, kind.punchDamage);
    moves.push_back(walkForwards());
    moves.push_back(walkBackwards());
    return moves;
}

} // namespace

FighterActor& buildMinion(FighterId id, int number, Arena& arena, Scene& scene) {
    // The id must have a row in KINDS, because the result is used without a test. FighterCreator
    // lets an id through by looking in MINIONS, so a kind added there needs a row here too.
    const MinionKind& kind = *std::ranges::find(KINDS, id, &MinionKind::id);
    // The number keeps names apart, as in ZuluWarrior3, and KnockDowns counts falls by that name.
    // The fields not set here keep their defaults: no sound of its own, a dexterity speed of 0 and
    // one needed sheet.
    const Character character{.id = id,
                              .name = kind.namePrefix + std::to_string(number),
                              .health = HEALTH,
                              .creationError = kind.creationError};
    return buildFighter(character, movesOf(kind, arena.battle.Effects), arena, scene);
}

} // namespace zorvane
