// Nothing ties a fighter to its agent but their names.
#pragma once

#include "comvandrelengine/classes/scene/GameObject.h"

#include <string>

namespace zorvane {

inline std::string agentNameOf(const vandrel::GameObject& fighter) {
    return fighter.getName() + "AIObject";
}

inline std::string offensiveStateNameOf(const vandrel::GameObject& fighter) {
    return fighter.getName() + "OffensiveState";
}

inline std::string defensiveStateNameOf(const vandrel::GameObject& fighter) {
    return fighter.getName() + "DefensiveState";
}

inline std::string cognitiveStateNameOf(const vandrel::GameObject& fighter) {
    return fighter.getName() + "CognitiveState";
}

/// The sequence of every offensive state that walks up to the target.
inline constexpr const char* APPROACH_SEQUENCE = "Offensive_NavSeq";

} // namespace zorvane
