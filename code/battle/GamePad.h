// The controls on the screen, each with the key that stands in for a finger on it. The move analyzer takes their
// touches.
#pragma once

#include "code/battle/BattleContext.h"

namespace zorvane {

/// Adds left, right, kick and punch to the scene's UI.
std::vector<vandrel::GamePadElement> addGamePad(const BattleContext& battle);

/// The head icon as a key of the pad. It answers only while the player's rage is full.
vandrel::GamePadElement superMoveKey(const BattleContext& battle, vandrel::UIElement& headIcon);

} // namespace zorvane
