// The names by which the screens ask for each other.
#pragma once

#include <string_view>

namespace zorvane::screens {

// Ask for a screen by its constant, not by a typed copy of the string, as the two can differ:
// RELAY is "DummyAppState". The views point at literals, so they stay valid for the whole run.
inline constexpr std::string_view LOADING = "LoadingGameAppState";
inline constexpr std::string_view LOGO = "LogoScreenAppState";
inline constexpr std::string_view CREDITS = "CreditsAppState";
inline constexpr std::string_view START = "StartScreenAppState";
inline constexpr std::string_view INSTRUCTIONS = "InstructionAppState";
inline constexpr std::string_view STORY = "NarrativeAppState";
inline constexpr std::string_view SETTINGS = "SettingsAppState";
inline constexpr std::string_view SELECT = "SelectFighterAppState";
inline constexpr std::string_view BATTLE = "FighterBattleAppState";
inline constexpr std::string_view RELAY = "DummyAppState";
inline constexpr std::string_view GAME_OVER = "GameOverAppState";

} // namespace zorvane::screens
