// Puts a stage's enemies in place, each with its shadow and with an agent that fights the player. The further the run
// has come, the more health they have.
#pragma once

#include "code/battle/BattleContext.h"

namespace zorvane {

inline constexpr int MINIONS_ON_STAGE = 3;

/// Beyond these an enemy has left the screen.
constexpr bool isOffLeftEdge(double x) {
    return x <= -50;
}
constexpr bool isOffRightEdge(double x) {
    return x > W + 50;
}

/// One stands on screen and the others walk in.
void createMinions(const BattleContext& battle);

/// The boss waits far off, out of play, until the director brings it in.
vandrel::FighterActor& createStageBoss(const BattleContext& battle);

vandrel::AIObject& agentOf(const BattleContext& battle, const vandrel::FighterActor& enemy);

/// The share of their health with which the enemies enter, which a cheat lowers.
double entryHealthShare(const BattleContext& battle);

} // namespace zorvane
