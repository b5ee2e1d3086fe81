// The things of a battle that only show: the clouds, the shadows and the dark of a super move. The scene owns them.
#pragma once

#include "code/battle/BattleContext.h"
#include "code/battle/WorldStageCreator.h"

namespace zorvane {

/// Hidden at first.
platform::Rectangle& addRageDarkScreen(const BattleContext& battle);

/// Sets the stage's clouds adrift, if it has any. They shade the ground for the last part of their way.
void driftClouds(const BattleContext& battle, const ActiveStage& stage);

/// A shadow that stays on the ground below its owner.
void addShadow(const BattleContext& battle, std::string name, vandrel::FighterActor& owner, double scale);

} // namespace zorvane
