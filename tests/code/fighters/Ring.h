// Real fighters on the real physics, with a game pad and hit resolution but none of the rest of a battle. The
// opponents' agents only note what is done to them, so nobody moves unless a test says so.
#pragma once

#include "code/fighters/FighterCreator.h"
#include "tests/support/TestEngine.h"

#include <map>
#include <string>
#include <vector>

namespace zorvane {

struct Hit {
    std::string animation; ///< What the attacker was showing.
    vandrel::FighterActor* victim = nullptr;
};

class Ring : public support::TestEngine, private vandrel::HitListener {
public:
    /// The player stands in the middle of the stage.
    explicit Ring(FighterId playerId, vandrel::FacingDirection facing = vandrel::FACING_DIRECTION_RIGHT);
    ~Ring();

    /// It stands this far in front of the player, and faces it.
    vandrel::FighterActor& addOpponent(FighterId id, double distance);
    /// How far in front of the player a fighter stands.
    double distanceTo(const vandrel::FighterActor& fighter) const;
    vandrel::AIObject& agentOf(const vandrel::FighterActor& fighter) const;

    /// JS_RHT is forwards and JS_LFT backwards.
    void tap(vandrel::KeyCode key);
    void tapKeysOf(std::string_view move);
    /// Taps the player's move and then each step of its combo, and returns as the last step begins.
    bool playUpToLastStep(std::string_view combo);
    /// Starts a move as an agent would, with all the rage that it needs.
    void start(vandrel::FighterActor& fighter, std::string_view move);
    bool finishMove(const vandrel::FighterActor& fighter);
    /// What hit resolution does for a full hit, without the need for a contact.
    void landHit(vandrel::FighterActor& attacker, vandrel::FighterActor& victim);
    /// What the battle does to a knocked-out minion that it needs again, or to a boss whose turn has come.
    void bringBack(vandrel::FighterActor& fighter);
    /// Whether it is in play with its agent switched on and attacking.
    bool isOnTheAttack(const vandrel::FighterActor& fighter) const;

    BattleRecord battle{engine.platform.audio()};
    FighterCreator creator{engine};
    vandrel::FighterActor& player;
    std::vector<Hit> hits;

private:
    vandrel::FighterActor& setUp(FighterId playerId);
    void addPad();
    void runFrame();
    void onHitEventNotification(vandrel::Vec2, vandrel::FighterActor& attacker, vandrel::FighterActor& victim) override;

    std::map<vandrel::KeyCode, vandrel::UIElement*> _mPad;
};

/// For a trace: "fighter 2 facing right".
std::string describe(FighterId id, vandrel::FacingDirection facing = vandrel::FACING_DIRECTION_RIGHT);

inline constexpr std::array FACINGS{vandrel::FACING_DIRECTION_RIGHT, vandrel::FACING_DIRECTION_LEFT};

} // namespace zorvane
